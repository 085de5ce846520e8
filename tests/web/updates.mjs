// A new version reaches a returning visitor whole or not at all: the offline
// copy takes it only when every file is the one its list names, keeps the
// version before until then, and serves every page from one version.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "node:test";

import { newGamePage, openGame, waitUntil } from "./support/game.mjs";
import { scratch, siteDir } from "./support/native.mjs";
import { serveSite } from "./support/server.mjs";
import { sharedBrowser } from "./support/suite.mjs";
import { copySite, layOutVersion, upload } from "./support/versions.mjs";

/// The version the page runs: the list its offline copy (or the host) gives it,
/// and the program file it loaded.
function runningVersion(page) {
  return page.evaluate(async () => {
    const listing = await (await fetch("files.json")).json();
    const wasm = performance.getEntriesByType("resource").find((entry) => entry.name.includes(".wasm"));
    return { version: listing.version, wasmMatches: wasm.name.includes(listing.files["pool-cleanup.wasm"].hash) };
  });
}

/// Asks for the newest offline copy and waits until the browser has tried it;
/// whether a new version now waits.
function tryUpdate(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update().catch(() => {});
    while (registration.installing) await new Promise((resolve) => setTimeout(resolve, 50));
    return registration.waiting !== null;
  });
}

describe("updates", () => {
  it("keeps the last good version through an upload under way, and takes the new one once it is complete", async () => {
    const files = scratch();
    const live = join(files.folder, "live");
    copySite(siteDir, live);
    const old = JSON.parse(readFileSync(join(live, "files.json"), "utf8")).version;
    const next = layOutVersion(siteDir, join(files.folder, "next"), "2");
    const site = await serveSite(live);
    const game = await newGamePage(await sharedBrowser());
    /// A visit: the page opened again, in the tab of the visit before, or in a new one.
    const visit = async ({ newTab = false } = {}) => {
      if (newTab) {
        await game.page.close();
        game.page = await game.context.newPage();
        game.page.on("console", (message) => message.type() === "error" && game.errors.push(message.text()));
      }
      await openGame(game.page, site.url);
      return runningVersion(game.page);
    };
    try {
      assert.deepEqual(await visit(), { version: old, wasmMatches: true });
      await game.page.evaluate(() => navigator.serviceWorker.ready);

      // The list, the worker and the page's files are there, the program's big files not yet.
      const big = ["pool-cleanup.wasm", "pool-cleanup.data"];
      const uploadedFirst = readdirSync(next.dir, { recursive: true })
        .filter((name) => !/\.(br|gz)$/.test(name) && !big.includes(name) && !name.endsWith("icons"));
      upload(next.dir, live, uploadedFirst);
      assert.deepEqual(await visit(), { version: old, wasmMatches: true }, "the old version plays on");
      assert.equal(await tryUpdate(game.page), false, "a version that does not match its list is not taken");

      upload(next.dir, live, big);
      assert.deepEqual(await visit(), { version: old, wasmMatches: true });
      await waitUntil("the new version, complete", () => tryUpdate(game.page));

      // A new tab: the page of the visit before has gone. (In the same tab the
      // page asks the new version to take over before it starts, which the
      // browser may hold back until the old page is gone.)
      const after = await visit({ newTab: true });
      assert.deepEqual(after, { version: next.version, wasmMatches: true }, `the visit after has it: ${JSON.stringify(after)} (old ${old})`);
      const kept = await game.page.evaluate(() => caches.keys());
      assert.deepEqual(kept, [`pool-cleanup-${next.version}`], "the old version has gone");
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
      await site.close();
      files.remove();
    }
  });
});
