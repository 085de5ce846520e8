// Debian's chromium, headless, driven by puppeteer-core.
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

/// The chromium to run: $POOL_CHROMIUM, else the first on PATH.
export function findChromium() {
  if (process.env.POOL_CHROMIUM) return process.env.POOL_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", 'command -v "$0"', name], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium found: install it (scripts/install-web-deps) or set POOL_CHROMIUM");
}

/// Chromium headless on software GL. `soundBeforeTap` lets pages start sound
/// before the first gesture, which tests of anything but sound want.
export async function launchBrowser({ soundBeforeTap = true } = {}) {
  const args = [
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    ...(soundBeforeTap ? ["--autoplay-policy=no-user-gesture-required"] : []),
    // Nothing but the test's own server: a link the game opens goes nowhere.
    "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
  ];
  // Chromium's sandbox cannot start as root.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args,
    defaultViewport: { width: 1280, height: 720 },
  });
}
