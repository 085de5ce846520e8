// What the page adds around the game: the query string as the command line,
// the back gesture as the back key, the end picture, sound from the first
// tap, links, the "turn me" picture, full screen on the first tap, the
// progress store's troubles and the pictures shown when the game cannot run.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";

import {
  answerGate,
  dump,
  newGamePage,
  object,
  openGame,
  shown,
  tap,
  tapAt,
  VIEW,
  waitForScene,
  waitForTime,
  waitUntil,
} from "./support/game.mjs";
import { launchBrowser } from "./support/browser.mjs";
import { sharedSite, withGamePage } from "./support/suite.mjs";

/// A point of the main menu's sky, where a tap reaches no control.
const EMPTY_SKY = { x: 640, y: 40 };
/// Where the exit dialog "pop" rests while parked, and where it flies to.
const DIALOG_PARKED_X = 10.6;
const DIALOG_SHOWN_X = 0.7;
/// A notch's width in CSS pixels (one canvas pixel each at the tests' size).
const NOTCH_PX = 44;

async function dialogX(page) {
  return object(await dump(page), "pop").position[0];
}

describe("the page", () => {
  it("applies the good parameters of its query string and names each bad one on the console", () =>
    withGamePage(async (game, site) => {
      await openGame(game.page, site.url + "?scene=99&seed=abc&autoplay&fps=60&bogus=1&frames=30");
      assert.equal(await game.page.evaluate(() => window.poolCleanup.scene()), 0, "scene 0 stays");
      await waitUntil("frame 30", async () => (await dump(game.page)).frame === 30);
      await sleep(300);
      assert.equal((await dump(game.page)).frame, 30, "held at ?frames");
      assert.equal(game.errors.length, 3, game.errors.join("\n"));
      for (const [i, name] of ["?scene=99", "?seed=abc", "?bogus"].entries()) {
        assert.ok(game.errors[i].includes(name), game.errors[i]);
      }
    }));

  // A step of 1/fps s each browser frame: outside the rates browsers draw at,
  // game time would race ahead of the clock (?fps=1: a minute each second) or crawl.
  for (const fps of [1, 1000]) {
    it(`refuses ?fps=${fps}, which would run game time out of step with the clock`, () =>
      withGamePage(async (game, site) => {
        await openGame(game.page, site.url + `?fps=${fps}`);
        const started = Date.now();
        await sleep(1000);
        const gameSeconds = (await dump(game.page)).time;
        const wallSeconds = (Date.now() - started) / 1000;
        assert.ok(gameSeconds > wallSeconds / 2 && gameSeconds < wallSeconds * 2 + 1,
                  `${gameSeconds} s of game time in ${wallSeconds} s`);
        assert.equal(game.errors.length, 1, game.errors.join("\n"));
        assert.match(game.errors[0], new RegExp(`\\?fps=${fps}: .*; the default stays`));
      }));
  }

  /// The ways a player asks the main menu for its exit dialog.
  const BACK_KEYS = [
    { way: "the browser's back button", press: (page) => page.goBack() },
    { way: "Escape", press: (page) => page.keyboard.press("Escape") },
  ];
  for (const back of BACK_KEYS) {
    it(`raises the exit dialog with ${back.way}, and the page stays`, () =>
      withGamePage(async (game, site) => {
        const { page } = game;
        await openGame(page, site.url);
        await waitForTime(page, 2);
        await tapAt(page, EMPTY_SKY.x, EMPTY_SKY.y);
        await back.press(page);
        await waitUntil("the exit dialog", async () => (await dialogX(page)) < DIALOG_PARKED_X - 1);
        assert.equal(await page.evaluate(() => history.state && history.state.guard), "pool-cleanup",
                     "the page keeps its history entry");
        assert.equal(await page.evaluate(() => window.poolCleanup.scene()), 0);
        assert.deepEqual(game.errors, []);
      }));
  }

  it("ends on a calm picture after the exit dialog's Yes, and replays from it", () =>
    withGamePage(async (game, site) => {
      const { page } = game;
      await openGame(page, site.url);
      await waitForTime(page, 2);
      await tapAt(page, EMPTY_SKY.x, EMPTY_SKY.y);
      await page.keyboard.press("Escape");
      await waitUntil("the dialog to settle", async () => Math.abs((await dialogX(page)) - DIALOG_SHOWN_X) < 0.01);

      await tap(page, "Yes");
      await waitUntil("the end picture", () => shown(page, "#end"));
      assert.equal(await shown(page, "#canvas"), false, "no frozen canvas");
      assert.equal(await page.evaluate(() => window.poolCleanup.scene()), -1);
      await waitUntil("back to leave the page", () => page.evaluate(() => history.state === null));

      const replay = await (await page.$("#replay")).boundingBox();
      await Promise.all([
        page.waitForNavigation(),
        tapAt(page, replay.x + replay.width / 2, replay.y + replay.height / 2),
      ]);
      await page.evaluate(() => window.poolCleanup.ready);
      assert.equal(await page.evaluate(() => window.poolCleanup.scene()), 0);
      assert.deepEqual(game.errors, []);
    }));

  it("keeps the corner controls inside the safe area the browser reports", () =>
    withGamePage(async (game, site) => {
      const soundX = async () => (await game.page.evaluate(() => window.poolCleanup.viewPosition("SoundToggle"))).x;
      await openGame(game.page, site.url + "?scene=0");
      const laidOut = await soundX();
      // A notch on the right, as env(safe-area-inset-right) would give on a phone.
      await game.page.addStyleTag({ content: `#safe-area { padding-right: ${NOTCH_PX}px !important; }` });
      await game.page.evaluate(() => window.dispatchEvent(new Event("resize")));
      await waitUntil("the sound button clear of the notch", async () => laidOut - (await soundX()) >= NOTCH_PX - 1);
      assert.deepEqual(game.errors, []);
    }));

  it("starts its sound at the first tap", async () => {
    // A browser that starts no sound before a gesture, as phones and tablets do.
    const strict = await launchBrowser({ soundBeforeTap: false });
    const game = await newGamePage(strict);
    try {
      const { page } = game;
      await page.evaluateOnNewDocument(() => {
        const Audio = window.AudioContext;
        window.AudioContext = class extends Audio {
          constructor(...options) {
            super(...options);
            this.suspend();
          }
        };
      });
      await openGame(page, (await sharedSite()).url);
      const sound = () => page.evaluate(() => Module.SDL2.audioContext.state);
      assert.equal(await sound(), "suspended");
      await tapAt(page, EMPTY_SKY.x, EMPTY_SKY.y);
      await waitUntil("the sound", async () => (await sound()) === "running");
      assert.deepEqual(game.errors, []);
    } finally {
      await strict.close();
    }
  });

  it("opens the store link in a new tab without a handle on the game, only after a tap and the grown-ups' gate", () =>
    withGamePage(async (game, site) => {
      const { page } = game;
      await openGame(page, site.url);
      await waitForTime(page, 2);
      const untapped = await page.evaluate(() => Module.poolPage.openLink("https://example.org/"));
      assert.equal(untapped, false, "no tap, no link");

      const store = (t) => t.url().includes("/store/apps/details");
      await tap(page, "Rate");
      await waitUntil("the grown-ups' gate", async () => object(await dump(page), "GrownUpGate").active);
      assert.equal(game.context.targets().some(store), false, "the star opened the store past the gate");
      const opened = game.context.waitForTarget(store);
      await answerGate(page);
      const target = await opened;
      assert.ok(target.url().includes("id=com.tidewell.game"), target.url());
      const tab = await target.page();
      assert.equal(await tab.evaluate(() => window.opener), null, "noopener");
      await tab.close();
      assert.deepEqual(game.errors, []);
    }));

  it("shows the turn-me picture on an upright touch screen and waits under it until turned", () =>
    withGamePage(async (game, site) => {
      const { page } = game;
      await page.setViewport({ width: VIEW.height, height: VIEW.width, hasTouch: true });
      await page.goto(site.url);
      await waitUntil("the turn-me picture", () => shown(page, "#turn"));
      await sleep(500);
      assert.equal((await page.evaluate(() => window.poolCleanup.stats())).frames, 0, "the game waits");

      await page.setViewport({ ...VIEW, hasTouch: true });
      await page.evaluate(() => window.poolCleanup.ready);
      await waitForTime(page, 0.5);
      assert.equal(await shown(page, "#turn"), false);
      assert.deepEqual(game.errors, []);
    }));

  it("asks for full screen and a landscape lock on the first tap, and only then", () =>
    withGamePage(async (game, site) => {
      const { page } = game;
      // A browser that allows both: the requests are recorded, not carried out.
      await page.evaluateOnNewDocument(() => {
        window.asked = [];
        Element.prototype.requestFullscreen = function (options) {
          window.asked.push(["fullscreen", options && options.navigationUI]);
          return Promise.resolve();
        };
        screen.orientation.lock = (orientation) => {
          window.asked.push(["lock", orientation]);
          return Promise.resolve();
        };
      });
      await openGame(page, site.url);
      assert.deepEqual(await page.evaluate(() => window.asked), []);
      await tapAt(page, EMPTY_SKY.x, EMPTY_SKY.y);
      await tapAt(page, EMPTY_SKY.x, EMPTY_SKY.y);
      await waitUntil("the lock", async () => (await page.evaluate(() => window.asked)).length === 2);
      assert.deepEqual(await page.evaluate(() => window.asked), [["fullscreen", "hide"], ["lock", "landscape"]]);
      assert.deepEqual(game.errors, []);
    }));

  it("ignores a stored value that is not an integer, with one console line", () =>
    withGamePage(async (game, site) => {
      const { page } = game;
      await page.evaluateOnNewDocument(() => localStorage.setItem("pool-cleanup/Level2Lock", "yes"));
      await openGame(page, site.url + "?scene=1");
      assert.equal(object(await dump(page), "LevelButton2").buttons[0].enabled, false);
      assert.equal(game.errors.length, 1, game.errors.join("\n"));
      assert.ok(game.errors[0].includes("pool-cleanup/Level2Lock"), game.errors[0]);
    }));

  it("plays on with progress kept in memory when the browser refuses its storage", () =>
    withGamePage(async (game, site) => {
      const { page } = game;
      await page.evaluateOnNewDocument(() => {
        Storage.prototype.setItem = () => {
          throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
        };
      });
      await openGame(page, site.url + "?scene=1");
      await tap(page, "LevelButton1");
      await waitForScene(page, 2);
      assert.equal(game.errors.length, 1, game.errors.join("\n"));
      assert.ok(game.errors[0].includes("storage"), game.errors[0]);
    }));

  /// Ways the page's storage fails, each installed before the page's scripts run.
  const STORAGE_FAILURES = [
    {
      how: "refuses to be used at all",
      install: () => {
        Storage.prototype.setItem = () => {
          throw new DOMException("The operation is insecure.", "SecurityError");
        };
      },
      line: "refuses its storage",
    },
    {
      how: "throws when read",
      install: () => {
        Storage.prototype.getItem = () => {
          throw new DOMException("The operation is insecure.", "SecurityError");
        };
      },
      line: "refused to read",
    },
    {
      how: "is full when the game writes its progress",
      install: () => {
        const setItem = Storage.prototype.setItem;
        Storage.prototype.setItem = function (key, value) {
          // The game's first look, whether it may write at all, still passes.
          if (!key.endsWith(".probe")) {
            throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
          }
          return setItem.call(this, key, value);
        };
      },
      // The sound button keeps its choice in the store.
      write: (page) => tap(page, "SoundToggle"),
      line: "refused to store",
    },
  ];
  for (const failure of STORAGE_FAILURES) {
    it(`tells a parent on the menu when the browser's storage ${failure.how}, and logs it`, () =>
      withGamePage(async (game, site) => {
        const { page } = game;
        await page.evaluateOnNewDocument(failure.install);
        await openGame(page, site.url);
        await waitForTime(page, 2); // the menu's buttons have flown in
        if (failure.write) {
          assert.equal(await shown(page, "#storage-notice"), false, "no notice before it fails");
          await failure.write(page);
        }
        await waitUntil("the storage notice", () => shown(page, "#storage-notice"));
        assert.match(await page.$eval("#storage-notice", (e) => e.textContent), /can't be saved/);
        assert.equal(game.errors.length, 1, game.errors.join("\n"));
        assert.ok(game.errors[0].includes(failure.line), game.errors[0]);
        // In play the notice makes way for the game.
        await tap(page, "Play");
        await waitForScene(page, 1);
        await waitUntil("the notice hidden", async () => !(await shown(page, "#storage-notice")));
      }));
  }

  it("fills a progress bar while its files download", () =>
    withGamePage(async (game, site) => {
      const { page } = game;
      await page.setRequestInterception(true);
      let releaseData;
      const dataHeld = new Promise((resolve) => (releaseData = resolve));
      page.on("request", async (request) => {
        if (request.url().includes(".data?")) await dataHeld;
        await request.continue();
      });
      await page.goto(site.url);
      const filled = () => page.$eval("#progress-fill", (e) => parseFloat(e.style.width) || 0);
      await waitUntil("a part of the bar", async () => (await filled()) > 0);
      assert.ok((await filled()) < 100, "the data file is not there yet");
      assert.equal(await shown(page, "#loading"), true);
      releaseData();
      await page.evaluate(() => window.poolCleanup.ready);
      assert.equal(await shown(page, "#loading"), false);
    }));

  const failures = [
    {
      what: "a browser without WebAssembly",
      prepare: (page) => page.evaluateOnNewDocument(() => delete window.WebAssembly),
      sentence: "This browser cannot run the game.",
      retry: false,
    },
    {
      what: "an exception while the program starts",
      prepare: (page) =>
        page.evaluateOnNewDocument(() => {
          HTMLCanvasElement.prototype.getContext = () => {
            throw new Error("no drawing here");
          };
        }),
      sentence: "The game could not start.",
      retry: true,
      reason: "no drawing here",
    },
    {
      what: "a file that is not the one its list names",
      prepare: async (page) => {
        await page.setRequestInterception(true);
        page.on("request", (request) =>
          request.url().includes(".wasm")
            ? request.respond({ contentType: "application/wasm", body: Buffer.from("\0asm another build") })
            : request.continue(),
        );
      },
      sentence: "The game could not be loaded. Check the connection and try again.",
      retry: true,
      reason: "pool-cleanup.wasm",
    },
    {
      what: "a file that never arrives",
      prepare: async (page) => {
        await page.evaluateOnNewDocument(() => (window.poolCleanupStallSeconds = 2));
        await page.setRequestInterception(true);
        page.on("request", (request) => (request.url().includes(".data") ? null : request.continue()));
      },
      sentence: "The game could not be loaded. Check the connection and try again.",
      retry: true,
      reason: "no progress for 2 s",
    },
    {
      what: "a file that fails to load",
      prepare: async (page) => {
        await page.setRequestInterception(true);
        page.on("request", (request) =>
          request.url().includes(".wasm") ? request.abort() : request.continue(),
        );
      },
      sentence: "The game could not be loaded. Check the connection and try again.",
      retry: true,
    },
  ];
  for (const failure of failures) {
    it(`shows a picture with one sentence for ${failure.what}`, () =>
      withGamePage(async (game, site) => {
        const { page } = game;
        await failure.prepare(page);
        await page.goto(site.url);
        await assert.rejects(page.evaluate(() => window.poolCleanup.ready));
        assert.equal(await shown(page, "#failure"), true);
        assert.equal(await page.$eval("#failure-text", (e) => e.textContent), failure.sentence);
        assert.equal(await shown(page, "#retry"), failure.retry);
        if (failure.reason) {
          assert.ok(game.errors.some((line) => line.includes(failure.reason)), game.errors.join("\n"));
        }
      }));
  }
});
