// A returning visitor starts from the files the service worker kept on the
// first visit, whatever the network does: gone, or taking requests and never
// answering them (bad Wi-Fi).
import assert from "node:assert/strict";
import { describe, it } from "node:test";

import { newGamePage, openGame } from "./support/game.mjs";
import { siteDir } from "./support/native.mjs";
import { serveSite } from "./support/server.mjs";
import { sharedBrowser } from "./support/suite.mjs";

/// A returning visitor's start from the offline copy, at most.
const OFFLINE_START_MS = 2000;

const NETWORKS = [
  { what: "with the server gone", cut: (site) => site.close() },
  { what: "on a network that never answers", cut: (site) => (site.how = "silent") },
];

describe("offline", () => {
  for (const network of NETWORKS) {
    it(`plays a second visit from the files kept on the first, ${network.what}`, async () => {
      const site = await serveSite(siteDir);
      const game = await newGamePage(await sharedBrowser());
      try {
        await openGame(game.page, site.url);
        await game.page.evaluate(() => navigator.serviceWorker.ready);
        await network.cut(site);

        const firstFrameMs = await openGame(game.page, site.url + "?scene=1");
        assert.ok(firstFrameMs < OFFLINE_START_MS, `first frame after ${firstFrameMs} ms`);
        assert.equal(await game.page.evaluate(() => window.poolCleanup.scene()), 1);
        assert.deepEqual(game.errors, []);
      } finally {
        await game.close();
        await site.close();
      }
    });
  }
});
