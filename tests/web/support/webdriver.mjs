// WebKit as phones and tablets of Apple run it: WebKitGTK's MiniBrowser,
// driven by WebKitWebDriver over the W3C WebDriver protocol (plain HTTP),
// on an X server of its own (Xvfb).
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { createServer } from "node:net";
import { setTimeout as sleep } from "node:timers/promises";

const MINIBROWSER_PLACES = [
  "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
  "/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
  "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser",
];
const DRIVER_START_MS = 10000;
const POLL_MS = 100;

export function findMiniBrowser() {
  return process.env.POOL_MINIBROWSER || MINIBROWSER_PLACES.find((place) => existsSync(place));
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.on("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

/// An X server on a display number it chose itself (a fixed one may be taken).
async function startXvfb() {
  const xvfb = spawn("Xvfb", ["-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp"], {
    stdio: ["ignore", "pipe", "ignore"],
  });
  const display = await new Promise((resolve, reject) => {
    xvfb.stdout.once("data", (text) => resolve(`:${String(text).trim()}`));
    xvfb.once("exit", (code) => reject(new Error(`Xvfb exited with ${code}`)));
  });
  return { display, stop: () => xvfb.kill() };
}

/// A MiniBrowser session: `command(method, path, body)` sends one WebDriver
/// command of the session and returns its value.
export async function startWebKit() {
  const binary = findMiniBrowser();
  if (!binary) throw new Error("no MiniBrowser found: install webkit2gtk-driver (scripts/install-web-deps)");
  const xvfb = await startXvfb();
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], {
    env: { ...process.env, DISPLAY: xvfb.display },
    stdio: "ignore",
  });
  const base = `http://127.0.0.1:${port}`;
  const send = async (method, path, body) => {
    const response = await fetch(base + path, {
      method,
      headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  };
  const stop = () => {
    driver.kill();
    xvfb.stop();
  };
  try {
    const deadline = Date.now() + DRIVER_START_MS;
    for (;;) {
      try {
        if ((await send("GET", "/status")).ready) break;
      } catch (error) {
        if (Date.now() > deadline) throw error;
      }
      await sleep(POLL_MS);
    }
    const session = await send("POST", "/session", {
      capabilities: {
        alwaysMatch: {
          browserName: "MiniBrowser",
          "webkitgtk:browserOptions": { binary, args: ["--automation"] },
        },
      },
    });
    const prefix = `/session/${session.sessionId}`;
    return {
      command: (method, path, body) => send(method, prefix + path, body),
      close: async () => {
        await send("DELETE", prefix).catch(() => {});
        stop();
      },
    };
  } catch (error) {
    stop();
    throw error;
  }
}
