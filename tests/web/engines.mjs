// The page in the other two browser engines phones and tablets use: Gecko
// (Firefox ESR, headless) and WebKit (WebKitGTK's MiniBrowser, the engine of
// every browser on an iPhone or iPad). In each: the first frame, play by
// pointer from the main menu into level 1, the progress store across a
// reload, a second visit offline where the engine keeps service workers, and
// no error on the console. Chromium plays all of it and more in the other
// files (by touch there).
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";

import { findFirefox, startFirefox, startMiniBrowser } from "./support/engines.mjs";
import { siteDir } from "./support/native.mjs";
import { serveSite } from "./support/server.mjs";
import { findMiniBrowser } from "./support/webdriver.mjs";

const ENGINES = [
  { name: "Firefox ESR (Gecko)", start: startFirefox, found: findFirefox },
  { name: "WebKitGTK's MiniBrowser (WebKit)", start: startMiniBrowser, found: findMiniBrowser },
];
const MENU = 0;
const SELECTION = 1;
const LEVEL_ONE = 3;
/// The menu's buttons fly in for 1.5 s.
const MENU_SETTLED_SECONDS = 2;
const WAIT_MS = 20000;
const OFFLINE_COPY_MS = 15000;
const POLL_MS = 100;
const MUTED_KEY = "pool-cleanup/SoundMuted";
/// A point of the main menu's sky, where a tap reaches no control.
const EMPTY_SKY = { x: 640, y: 40 };
/// The page asks for full screen at the first tap, which may resize the game's view.
const FULL_SCREEN_SETTLED_MS = 500;

/// Where the named object is on the page, in CSS pixels: its point of the
/// game's view through the letterbox (an expression run in the page).
const pagePoint = (name) => `(() => {
  const at = window.poolCleanup.viewPosition(${JSON.stringify(name)});
  const aspect = 16 / 9;
  const wide = innerWidth / innerHeight > aspect;
  const barX = wide ? (innerWidth - innerHeight * aspect) / 2 : 0;
  const barY = wide ? 0 : (innerHeight - innerWidth / aspect) / 2;
  return at && { x: barX + at.x / devicePixelRatio, y: barY + at.y / devicePixelRatio };
})()`;

async function waitFor(engine, what, expression, timeoutMs = WAIT_MS) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await engine.run(expression);
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(POLL_MS);
  }
}

/// Opens the page and waits for the first frame; its time in ms.
async function openGame(engine, url) {
  await engine.open(url);
  return waitFor(engine, "the first frame", "window.poolCleanup && window.poolCleanup.ready.catch(() => 0)");
}

/// The first tap of a visit: the page asks for full screen and sound then.
async function firstTap(engine) {
  await engine.tapAt(EMPTY_SKY.x, EMPTY_SKY.y);
  await sleep(FULL_SCREEN_SETTLED_MS);
}

async function tap(engine, name) {
  const at = await engine.run(pagePoint(name));
  if (!at) throw new Error(`no object named ${name}`);
  await engine.tapAt(at.x, at.y);
}

const waitForScene = (engine, scene) =>
  waitFor(engine, `scene ${scene}`, `window.poolCleanup.scene() === ${scene}`);
const waitForTime = (engine, seconds) =>
  waitFor(engine, `game time ${seconds} s`, `JSON.parse(window.poolCleanup.dump()).time >= ${seconds}`);
const errors = (engine) => engine.run("window.poolCleanup.errors()");

/// Pixels of the canvas that are not black, read through a 2D copy.
const LIT_PIXELS = `(() => {
  const canvas = document.getElementById("canvas");
  const copy = document.createElement("canvas");
  copy.width = canvas.width;
  copy.height = canvas.height;
  const drawing = copy.getContext("2d");
  drawing.drawImage(canvas, 0, 0);
  const pixels = drawing.getImageData(0, 0, copy.width, copy.height).data;
  let lit = 0;
  for (let i = 0; i < pixels.length; i += 4 * 101) if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 30) lit++;
  return lit;
})()`;

for (const engine of ENGINES) {
  const missing = !engine.found() && `${engine.name} is not installed (scripts/install-web-deps)`;
  describe(`in ${engine.name}`, { skip: missing }, () => {
    let browser;
    let site;
    before(async () => {
      site = await serveSite(siteDir);
      browser = await engine.start();
    });
    after(async () => {
      await browser?.close();
      await site?.close();
    });

    it("draws its first frame with no error on the console", async (t) => {
      const firstFrameMs = await openGame(browser, site.url);
      t.diagnostic(`first frame ${Math.round(firstFrameMs)} ms after navigation`);
      assert.ok(firstFrameMs > 0);
      if (!(await browser.run(`!!document.createElement("canvas").getContext("webgl")`))) {
        t.diagnostic("no WebGL here: the game draws through a 2D canvas");
        await waitForTime(browser, 0.5);
        assert.ok((await browser.run(LIT_PIXELS)) > 0, "the 2D canvas shows the menu");
      }
      assert.deepEqual(await errors(browser), []);
    });

    it("is played by pointer from the main menu into level 1", async (t) => {
      if (!(await browser.run(`"ontouchstart" in window`))) {
        t.diagnostic("no touch events here: the pointer plays, as a finger does where there are");
      }
      await openGame(browser, site.url);
      assert.equal(await browser.run("window.poolCleanup.scene()"), MENU);
      await waitForTime(browser, MENU_SETTLED_SECONDS);
      await firstTap(browser);
      await tap(browser, "Play");
      await waitForScene(browser, SELECTION);
      await tap(browser, "LevelButton1");
      await waitForScene(browser, LEVEL_ONE);
      assert.deepEqual(await errors(browser), []);
    });

    it("keeps what the game stores across a reload", async () => {
      const muted = () => browser.run(`localStorage.getItem(${JSON.stringify(MUTED_KEY)})`);
      await openGame(browser, site.url);
      await waitForTime(browser, MENU_SETTLED_SECONDS);
      await firstTap(browser);
      const before = await muted();
      await tap(browser, "SoundToggle");
      await waitFor(browser, "the sound's switch stored", `localStorage.getItem(${JSON.stringify(MUTED_KEY)}) !== ${JSON.stringify(before)}`);
      const switched = await muted();

      // Read back on the next start: the switch turns it back from there.
      await openGame(browser, site.url);
      await waitForTime(browser, MENU_SETTLED_SECONDS);
      await firstTap(browser);
      await tap(browser, "SoundToggle");
      await waitFor(browser, "the switch back", `localStorage.getItem(${JSON.stringify(MUTED_KEY)}) !== ${JSON.stringify(switched)}`);
      assert.notEqual(await muted(), switched);
      assert.deepEqual(await errors(browser), []);
    });

    it("plays a second visit offline, where the engine keeps service workers", async (t) => {
      await openGame(browser, site.url);
      const kept = await browser.run(`"serviceWorker" in navigator && Promise.race([
          navigator.serviceWorker.ready.then(() => true),
          new Promise((resolve) => setTimeout(() => resolve(false), ${OFFLINE_COPY_MS}))])`);
      if (!kept) {
        t.skip("this engine keeps no service worker here: no offline copy");
        return;
      }
      await site.close();
      await openGame(browser, site.url + "?scene=1");
      assert.equal(await browser.run("window.poolCleanup.scene()"), SELECTION);
      assert.deepEqual(await errors(browser), []);
    });
  });
}
