// What the test files share: one chromium and one server of the site for the run.
import { launchBrowser } from "./browser.mjs";
import { newGamePage } from "./game.mjs";
import { siteDir } from "./native.mjs";
import { serveSite } from "./server.mjs";

let browser;
let site;

export async function sharedBrowser() {
  browser ??= await launchBrowser();
  return browser;
}

export async function sharedSite() {
  site ??= await serveSite(siteDir);
  return site;
}

export async function closeShared() {
  await browser?.close();
  await site?.close();
}

/// Runs `body(game, site)` with a game page of its own in the shared browser
/// (see newGamePage), closed afterwards.
export async function withGamePage(body, options) {
  const site = await sharedSite();
  const game = await newGamePage(await sharedBrowser(), options);
  try {
    return await body(game, site);
  } finally {
    await game.close();
  }
}
