// A second visit plays with the server gone: the service worker kept every file.
import assert from "node:assert/strict";
import { describe, it } from "node:test";

import { newGamePage, openGame } from "./support/game.mjs";
import { siteDir } from "./support/native.mjs";
import { serveSite } from "./support/server.mjs";
import { sharedBrowser } from "./support/suite.mjs";

describe("offline", () => {
  it("plays a second visit from the files kept on the first", async () => {
    const site = await serveSite(siteDir);
    const game = await newGamePage(await sharedBrowser());
    try {
      await openGame(game.page, site.url);
      await game.page.evaluate(() => navigator.serviceWorker.ready);
      await site.close();

      await openGame(game.page, site.url + "?scene=1");
      assert.equal(await game.page.evaluate(() => window.poolCleanup.scene()), 1);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
      await site.close();
    }
  });
});
