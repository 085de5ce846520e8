// The game played in the page as a child plays it: by touch, from the menu
// into level 1, and the built-in player clearing level 1; progress kept
// across page loads.
import assert from "node:assert/strict";
import { describe, it } from "node:test";

import {
  drag,
  dump,
  object,
  openGame,
  pagePosition,
  tap,
  waitForScene,
  waitForTime,
  waitUntil,
} from "./support/game.mjs";
import { withGamePage } from "./support/suite.mjs";

const MENU = 0;
const SELECTION = 1;
const LOADING = 2;
const LEVEL_ONE = 3;
/// The menu's buttons fly in for 1.5 s, the selection's appear at once.
const MENU_SETTLED_SECONDS = 2;
const LEVEL_ONE_COMPLETE = 370;

/// Screens the game is played on: their shape and the pixels per CSS pixel
/// map a touch to the game.
const SCREENS = [
  { what: "a 16:9 window", width: 1280, height: 720, deviceScaleFactor: 1 },
  { what: "a 4:3 tablet at twice the pixels", width: 1024, height: 768, deviceScaleFactor: 2 },
  { what: "a 19.5:9 phone at three times the pixels", width: 844, height: 390, deviceScaleFactor: 3 },
];
/// Above the basket's middle, over its opening: where a piece dropped lands in it.
const OVER_THE_BIN_PX = 30;

describe("playing by touch", () => {
  for (const screen of SCREENS) {
    it(`goes from the main menu into level 1 on ${screen.what}`, () =>
      withGamePage(async ({ page, errors }, site) => {
        await page.setViewport({ ...screen, hasTouch: true });
        await openGame(page, site.url);
        assert.equal(await page.evaluate(() => window.poolCleanup.scene()), MENU);
        await waitForTime(page, MENU_SETTLED_SECONDS);
        await tap(page, "Play");
        await waitForScene(page, SELECTION);
        await tap(page, "LevelButton1");
        await waitForScene(page, LOADING);
        await waitForScene(page, LEVEL_ONE);
        const level = await dump(page);
        assert.equal(object(level, "Level1").active, true);
        assert.equal(level.state.GameManager.SelectionJ, 1);
        assert.deepEqual(errors, []);
      }));
  }

  it("drags a piece of trash into the bin with a finger", () =>
    withGamePage(async ({ page, errors }, site) => {
      await openGame(page, site.url + "?scene=3");
      // The bin moves in first; then the pieces can be picked up.
      await waitUntil("the pieces to be draggable", async () =>
        object(await dump(page), "t1").behaviours.includes("Level1Drag"),
      );
      const bin = await pagePosition(page, "Basket");
      await drag(page, await pagePosition(page, "t1"), { x: bin.x, y: bin.y - OVER_THE_BIN_PX });
      await waitUntil("the piece in the bin", async () => object(await dump(page), "t1").parent === "Basket");
      assert.equal((await dump(page)).state.GameManager.ScoreCounter, 10);
      assert.deepEqual(errors, []);
    }));

  it("lets the built-in player clear level 1 with 370 points; level 2 stays open after a reload", () =>
    withGamePage(async ({ page, errors }, site) => {
      await openGame(page, site.url + "?scene=3&autoplay");
      // The player taps "Next" at the end, which unlocks level 2 and opens the selection.
      await waitForScene(page, SELECTION, 180000);
      assert.equal((await dump(page)).state.GameManager.ScoreCounter, LEVEL_ONE_COMPLETE);

      await openGame(page, site.url + "?scene=1");
      const selection = await dump(page);
      const opened = (name) => object(selection, name).buttons[0].enabled;
      assert.equal(opened("LevelButton2"), true, "level 2 open");
      assert.equal(object(selection, "LockImage2").active, false, "its lock gone");
      assert.equal(opened("LevelButton3"), false, "level 3 still locked");
      assert.deepEqual(errors, []);
    }));
});
