// Each setting the page takes from its query string, shown by what it does to
// the game: a setting the page stopped passing on would leave the game at its
// default, which every row here tells apart.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";

import {
  dump,
  openGame,
  tap,
  waitForFrames,
  waitForScene,
  waitForTime,
  waitUntil,
} from "./support/game.mjs";
import { withGamePage } from "./support/suite.mjs";

/// How long a held game is watched to see that it stays held.
const HOLD_WATCH_MS = 400;
/// Frames per second of the rows that fix the step.
const FPS = 60;
/// How long a full-screen ad stays up by default, and as short as a row asks
/// for; the ad's clock is the page's real time, which its console lines show.
const DEFAULT_AD_SECONDS = 3;
const SHORT_AD_SECONDS = 0.5;
/// How much shorter than asked an ad may seem, as a part of its time: its two
/// console lines each come at the edge of a frame.
const AD_TIME_SLACK = 0.1;
/// A seed whose flaky network has answered by 4 s where the default seed's has not.
const ANSWERING_SEED = 11;

const bannerLoaded = /Ad: banner \S+ loaded/;

/// The console's lines that match `pattern`.
function matching(lines, pattern) {
  return lines.filter((line) => pattern.test(line.text)).map((line) => line.text);
}

/// Every console line, for a failure's message.
function said(lines) {
  return lines.map((line) => line.text).join("\n");
}

/// The first console line that matches `pattern`, with the time it came at.
function lineAt(lines, pattern) {
  return lines.find((line) => pattern.test(line.text));
}

/// The state once the game has stepped `frames` frames and stayed there.
async function held(page, frames) {
  await waitForFrames(page, frames);
  await sleep(HOLD_WATCH_MS);
  return dump(page);
}

const OPTIONS = [
  {
    option: "scene",
    query: "scene=1",
    effect: "starts on the level selection",
    check: async ({ page }) => assert.equal(await page.evaluate(() => window.poolCleanup.scene()), 1),
  },
  {
    option: "autoplay",
    query: `scene=3&autoplay&fps=${FPS}&seconds=4`,
    effect: "lets the built-in player score in level 1 with no touch",
    check: async ({ page }) => {
      const state = await held(page, 4 * FPS);
      assert.ok(state.state.GameManager.ScoreCounter > 0, `score ${state.state.GameManager.ScoreCounter}`);
    },
  },
  {
    option: "seed",
    query: `ad-network=flaky&seed=${ANSWERING_SEED}&fps=${FPS}&seconds=4`,
    effect: "draws the flaky network's answers from that seed",
    check: async ({ page, lines }) => {
      await held(page, 4 * FPS);
      assert.equal(matching(lines, /Ad: rewarded \S+ loaded/).length, 1, said(lines));
    },
  },
  {
    option: "fps",
    query: "fps=30&frames=30",
    effect: "steps the game a thirtieth of a second a frame",
    check: async ({ page }) => assert.equal((await held(page, 30)).time, 1),
  },
  {
    option: "frames",
    query: `fps=${FPS}&frames=30`,
    effect: "holds the game at that frame",
    check: async ({ page }) => assert.equal((await held(page, 30)).frame, 30),
  },
  {
    option: "seconds",
    query: `fps=${FPS}&seconds=1`,
    effect: "holds the game at that game time",
    check: async ({ page }) => {
      const state = await held(page, FPS);
      assert.deepEqual([state.frame, state.time], [FPS, 1]);
    },
  },
  {
    option: "scan",
    query: `fps=${FPS}&frames=120&scan`,
    effect: "moves the focus ring by itself",
    check: async ({ page }) => {
      const state = await held(page, 120);
      assert.equal(typeof state.focus, "string", `focus ${state.focus}`);
    },
  },
  {
    option: "ad-network",
    query: `ad-network=no-fill&fps=${FPS}&seconds=3`,
    effect: "makes the network fill no ad",
    check: async ({ page, lines }) => {
      await held(page, 3 * FPS);
      assert.equal(matching(lines, /Ad: banner \S+ failed to load: No fill/).length, 1, said(lines));
      assert.deepEqual(matching(lines, bannerLoaded), []);
    },
  },
  {
    option: "ad-load-seconds",
    query: `ad-load-seconds=5&fps=${FPS}&seconds=3`,
    effect: "keeps an ad loading that long",
    check: async ({ page, lines }) => {
      await held(page, 3 * FPS);
      assert.equal(matching(lines, /Ad: banner \S+ load requested/).length, 1, said(lines));
      assert.deepEqual(matching(lines, bannerLoaded), [], "not loaded after 3 s");
    },
  },
  {
    option: "ad-seconds",
    query: `fps=${FPS}&ad-seconds=${SHORT_AD_SECONDS}`,
    effect: "keeps the ad between the selection and a level up that long",
    check: async ({ page, lines }) => {
      // The menu's ad manager loads the interstitial; level 1's button asks for it.
      await waitForTime(page, 2);
      await tap(page, "Play");
      await waitForScene(page, 1);
      await tap(page, "LevelButton1");
      const closed = await waitUntil("the ad to close", () => lineAt(lines, /Ad: interstitial \S+ closed/));
      const shown = lineAt(lines, /Ad: interstitial \S+ shown/);
      const seconds = (closed.at - shown.at) / 1000;
      assert.ok(seconds >= SHORT_AD_SECONDS * (1 - AD_TIME_SLACK), `up for ${seconds} s`);
      assert.ok(seconds < DEFAULT_AD_SECONDS / 2, `up for ${seconds} s`);
    },
  },
];

describe("the page's settings", () => {
  for (const { option, query, effect, check } of OPTIONS) {
    it(`?${option} ${effect}`, () =>
      withGamePage(async (game, site) => {
        const lines = [];
        game.page.on("console", (message) => lines.push({ text: message.text(), at: performance.now() }));
        await openGame(game.page, `${site.url}?${query}`);
        await check({ page: game.page, lines });
        assert.deepEqual(game.errors, []);
      }));
  }
});
