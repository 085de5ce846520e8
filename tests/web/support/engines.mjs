// One way to drive the page in any browser engine: puppeteer for Blink and
// Gecko, W3C WebDriver for WebKit. Each engine gives
//   open(url)        opens the page (and waits for its load),
//   run(expression)  the value of an (awaited) expression in the page,
//   tapAt(x, y)      a press and release of the pointer at a point of the page,
//   close()          ends the session.
import { setTimeout as sleep } from "node:timers/promises";
import puppeteer from "puppeteer-core";

import { findOnPath } from "./browser.mjs";
import { VIEW } from "./game.mjs";
import { startWebKit } from "./webdriver.mjs";

/// How long the pointer rests in a tap.
const TAP_MS = 80;

/// Debian's Firefox ESR: $POOL_FIREFOX, else firefox-esr or firefox on PATH.
export const findFirefox = () => findOnPath(["firefox-esr", "firefox"], "POOL_FIREFOX");

async function inPuppeteer(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(VIEW);
  return {
    open: async (url) => {
      await page.goto(url);
    },
    run: (expression) => page.evaluate(`(async () => (${expression}))()`),
    tapAt: async (x, y) => {
      await page.mouse.move(x, y);
      await page.mouse.down();
      await sleep(TAP_MS);
      await page.mouse.up();
    },
    close: () => context.close(),
  };
}

/// Firefox ESR, headless, with sound allowed before a gesture (as the Chromium tests do).
export async function startFirefox() {
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: findFirefox(),
    headless: true,
    defaultViewport: VIEW,
    extraPrefsFirefox: { "media.autoplay.default": 0, "media.autoplay.blocking_policy": 0 },
  });
  const engine = await inPuppeteer(browser);
  return { ...engine, close: () => browser.close() };
}

export async function startMiniBrowser() {
  const session = await startWebKit();
  await session.command("POST", "/window/rect", { width: VIEW.width, height: VIEW.height });
  return {
    open: (url) => session.command("POST", "/url", { url }),
    run: async (expression) => {
      const answer = await session.command("POST", "/execute/async", {
        script: `const done = arguments[arguments.length - 1];
          (async () => (${expression}))().then(
            (value) => done({ value }),
            (error) => done({ error: String((error && error.message) || error) }));`,
        args: [],
      });
      if (answer.error) throw new Error(answer.error);
      return answer.value;
    },
    tapAt: (x, y) =>
      session.command("POST", "/actions", {
        actions: [
          {
            type: "pointer",
            id: "pointer",
            parameters: { pointerType: "mouse" },
            actions: [
              { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" },
              { type: "pointerDown", button: 0 },
              { type: "pause", duration: TAP_MS },
              { type: "pointerUp", button: 0 },
            ],
          },
        ],
      }),
    close: () => session.close(),
  };
}
