// What the test files share: one chromium and one server of the site for the run.
import { launchBrowser } from "./browser.mjs";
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
