// The game played in the page as a child plays it: by touch, from the menu
// into level 1, and the built-in player clearing level 1; progress kept
// across page loads.
import assert from "node:assert/strict";
import { describe, it } from "node:test";

import {
  dump,
  newGamePage,
  object,
  openGame,
  tap,
  waitForScene,
  waitForTime,
} from "./support/game.mjs";
import { sharedBrowser, sharedSite } from "./support/suite.mjs";

const MENU = 0;
const SELECTION = 1;
const LOADING = 2;
const LEVEL_ONE = 3;
/// The menu's buttons fly in for 1.5 s, the selection's appear at once.
const MENU_SETTLED_SECONDS = 2;
const LEVEL_ONE_COMPLETE = 370;

describe("playing by touch", () => {
  it("goes from the main menu through the selection and the loading screen into level 1", async () => {
    const site = await sharedSite();
    const game = await newGamePage(await sharedBrowser());
    try {
      await openGame(game.page, site.url);
      assert.equal(await game.page.evaluate(() => window.poolCleanup.scene()), MENU);
      await waitForTime(game.page, MENU_SETTLED_SECONDS);
      await tap(game.page, "Play");
      await waitForScene(game.page, SELECTION);
      await tap(game.page, "LevelButton1");
      await waitForScene(game.page, LOADING);
      await waitForScene(game.page, LEVEL_ONE);
      const level = await dump(game.page);
      assert.equal(object(level, "Level1").active, true);
      assert.equal(level.state.GameManager.SelectionJ, 1);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  it("lets the built-in player clear level 1 with 370 points; level 2 stays open after a reload", async () => {
    const site = await sharedSite();
    const game = await newGamePage(await sharedBrowser());
    try {
      await openGame(game.page, site.url + "?scene=3&autoplay");
      // The player taps "Next" at the end, which unlocks level 2 and opens the selection.
      await waitForScene(game.page, SELECTION, 180000);
      assert.equal((await dump(game.page)).state.GameManager.ScoreCounter, LEVEL_ONE_COMPLETE);

      await openGame(game.page, site.url + "?scene=1");
      const selection = await dump(game.page);
      const opened = (name) => object(selection, name).buttons[0].enabled;
      assert.equal(opened("LevelButton2"), true, "level 2 open");
      assert.equal(object(selection, "LockImage2").active, false, "its lock gone");
      assert.equal(opened("LevelButton3"), false, "level 3 still locked");
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
