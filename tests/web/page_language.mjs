// The page and the game in the player's language: navigator.languages asks
// for French, and both the game's texts and the page's own words (its tab's
// title among them) are French; ?lang, then the language a grown-up chose in
// the game, come before the browser's.
import assert from "node:assert/strict";
import { describe, it } from "node:test";

import { dump, object, openGame } from "./support/game.mjs";
import { withGamePage } from "./support/suite.mjs";

describe("the page's language", () => {
  it("follows navigator.languages, falling back by language (fr-CA reads French)", () =>
    withGamePage(async (game, site) => {
      const { page } = game;
      await page.evaluateOnNewDocument(() => {
        Object.defineProperty(navigator, "languages", { get: () => ["fr-CA", "en-US"] });
      });
      await openGame(page, site.url);
      const state = await dump(page);
      assert.equal(object(state, "TitleText").text, "Piscine propre");
      assert.equal(await page.evaluate(() => document.documentElement.lang), "fr");
      assert.equal(await page.evaluate(() => document.title), "Piscine propre");
      assert.equal(
        await page.evaluate(() => document.getElementById("retry").getAttribute("aria-label")),
        "Réessayer",
      );
      assert.equal(
        await page.evaluate(() => document.getElementById("turn").getAttribute("aria-label")),
        "Tourne l'appareil sur le côté",
      );
      assert.deepEqual(game.errors, []);
    }));

  it("takes ?lang over the browser's languages", () =>
    withGamePage(async (game, site) => {
      const { page } = game;
      await page.evaluateOnNewDocument(() => {
        Object.defineProperty(navigator, "languages", { get: () => ["fr-FR"] });
      });
      await openGame(page, site.url + "?lang=de");
      assert.equal(object(await dump(page), "TitleText").text, "Poolputz");
      assert.equal(await page.evaluate(() => document.documentElement.lang), "de");
    }));

  it("takes the language a grown-up chose in the game over the browser's", () =>
    withGamePage(async (game, site) => {
      const { page } = game;
      await page.evaluateOnNewDocument(() => {
        Object.defineProperty(navigator, "languages", { get: () => ["de-DE"] });
        // The game's number for Russian under its "Language" setting.
        localStorage.setItem("pool-cleanup/Language", "6");
      });
      await openGame(page, site.url);
      const title = object(await dump(page), "TitleText").text;
      assert.equal(title, "Чистый бассейн");
      assert.equal(await page.evaluate(() => document.documentElement.lang), "ru");
      assert.equal(await page.evaluate(() => document.title), title);
      assert.deepEqual(game.errors, []);
    }));
});
