// Debian's chromium, headless, driven by puppeteer-core.
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

/// The browser named by $`variable`, else the first of `names` on PATH; null when none is.
export function findOnPath(names, variable) {
  if (process.env[variable]) return process.env[variable];
  for (const name of names) {
    try {
      return execFileSync("sh", ["-c", 'command -v "$0"', name], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  return null;
}

/// The chromium to run: $POOL_CHROMIUM, else the first on PATH.
export function findChromium() {
  const found = findOnPath(["chromium", "chromium-browser", "google-chrome"], "POOL_CHROMIUM");
  if (!found) throw new Error("no chromium found: install it (scripts/install-web-deps) or set POOL_CHROMIUM");
  return found;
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
