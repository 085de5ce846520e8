// The browser runs the same engine on the same content: frame by frame, with
// the seed and the step fixed, its state is the native program's, and its
// frames look like the native screenshots.
import assert from "node:assert/strict";
import { describe, it } from "node:test";

import { VIEW, dump, openGame, waitForFrames } from "./support/game.mjs";
import { nativeDump, nativeScreenshot } from "./support/native.mjs";
import { meanDifference, readPng } from "./support/png.mjs";
import { withGamePage } from "./support/suite.mjs";

const FPS = 60;
/// The largest mean difference per colour channel (0 to 255) between a frame
/// drawn by the browser (WebGL) and the same frame of the native software
/// renderer: both draw the same pictures, which the two renderers only
/// sample and blend a little differently at their edges.
const MOST_MEAN_PIXEL_DIFFERENCE = 4;

/// The places where two JSON values differ, each named by its path.
function differences(browser, native, path = "", found = []) {
  if (typeof browser !== typeof native || Array.isArray(browser) !== Array.isArray(native)) {
    found.push(`${path}: ${JSON.stringify(browser)} in the browser, ${JSON.stringify(native)} native`);
  } else if (Array.isArray(browser)) {
    if (browser.length !== native.length) {
      found.push(`${path}: ${browser.length} entries in the browser, ${native.length} native`);
    }
    for (let i = 0; i < Math.min(browser.length, native.length); i++) {
      const name = browser[i] && browser[i].name ? ` (${browser[i].name})` : "";
      differences(browser[i], native[i], `${path}[${i}]${name}`, found);
    }
  } else if (browser !== null && typeof browser === "object" && native !== null) {
    for (const key of new Set([...Object.keys(browser), ...Object.keys(native)])) {
      differences(browser[key], native[key], path ? `${path}.${key}` : key, found);
    }
  } else if (browser !== native) {
    found.push(`${path}: ${JSON.stringify(browser)} in the browser, ${JSON.stringify(native)} native`);
  }
  return found;
}

/// The browser's run of `query` (held at `frames`), opened in a page of its own
/// of `view` CSS pixels.
function inBrowser(query, frames, look, view = VIEW) {
  return withGamePage(async (game, site) => {
    await game.page.setViewport({ ...view, hasTouch: true });
    await openGame(game.page, `${site.url}?${query}&fps=${FPS}&frames=${frames}`);
    await waitForFrames(game.page, frames);
    const result = await look(game.page);
    assert.deepEqual(game.errors, []);
    return result;
  });
}

describe("the same run as the native program", () => {
  const runs = [
    { what: "level 2 as it starts", scene: 4, seed: 1, frames: 0, autoplay: false },
    { what: "the main menu", scene: 0, seed: 3, frames: 300, autoplay: false },
    { what: "level 1 played by the built-in player", scene: 3, seed: 5, frames: 900, autoplay: true },
    { what: "level 4 played by the built-in player", scene: 6, seed: 9, frames: 1500, autoplay: true },
  ];
  for (const run of runs) {
    it(`gives the dump of the native --dump: ${run.what}, ${run.frames} frames`, async () => {
      const query = `scene=${run.scene}&seed=${run.seed}` + (run.autoplay ? "&autoplay" : "");
      const browser = await inBrowser(query, run.frames, dump);
      const native = await nativeDump([
        "--scene", String(run.scene), "--seed", String(run.seed), "--fps", String(FPS),
        "--frames", String(run.frames), ...(run.autoplay ? ["--autoplay"] : []),
      ]);
      assert.deepEqual(differences(browser, native), []);
    });
  }

  const frames = [
    { what: "the main menu", scene: 0, frames: 180, view: VIEW },
    { what: "level 1", scene: 3, frames: 120, view: VIEW },
    { what: "level 1 on a 19.5:9 phone", scene: 3, frames: 120, view: { width: 1560, height: 720 } },
    { what: "the level selection on a 4:3 tablet", scene: 1, frames: 60, view: { width: 960, height: 720 } },
  ];
  for (const frame of frames) {
    it(`draws ${frame.what} at frame ${frame.frames} as the native --screenshot does`, async (t) => {
      const { width, height } = frame.view;
      const browser = readPng(
        await inBrowser(
          `scene=${frame.scene}`,
          frame.frames,
          (page) => page.screenshot({ type: "png", clip: { x: 0, y: 0, width, height } }),
          frame.view,
        ),
      );
      const native = readPng(
        await nativeScreenshot([
          "--scene", String(frame.scene), "--fps", String(FPS), "--size", `${width}x${height}`,
          "--screenshot-at", String(frame.frames / FPS),
        ]),
      );
      const difference = meanDifference(browser, native);
      t.diagnostic(`mean difference per channel: ${difference.toFixed(2)} of 255`);
      assert.ok(difference <= MOST_MEAN_PIXEL_DIFFERENCE, `mean difference ${difference.toFixed(2)}`);
    });
  }
});
