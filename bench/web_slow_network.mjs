// The page on a slow phone network, in headless chromium: the first visit
// (first frame, bytes sent) and the returning visit, for one or more built
// sites side by side (an older build's site folder beside this one's).
//
//   node bench/web_slow_network.mjs [SITE_DIR ...]     (default: build-web/site)
//
// The profile: the CPU slowed 4x, 400 kbit/s each way, 400 ms of latency.
// Each site is served as ./play --web serves it, with the compressed copies
// the build wrote beside its files where there are any.
import { launchBrowser } from "../tests/web/support/browser.mjs";
import { newGamePage, openGame } from "../tests/web/support/game.mjs";
import { siteDir } from "../tests/web/support/native.mjs";
import { serveSite } from "../tests/web/support/server.mjs";

const SLOW_NETWORK = { download: 400e3 / 8, upload: 400e3 / 8, latency: 400 };
const CPU_SLOWDOWN = 4;
/// A first visit on this profile may take minutes.
const FIRST_VISIT_TIMEOUT_MS = 300000;
const MEGABYTE = 1e6;

async function measure(browser, folder) {
  const site = await serveSite(folder);
  const game = await newGamePage(browser);
  try {
    const { page } = game;
    page.setDefaultTimeout(FIRST_VISIT_TIMEOUT_MS);
    await page.emulateNetworkConditions(SLOW_NETWORK);
    await page.emulateCPUThrottling(CPU_SLOWDOWN);
    const firstMs = await openGame(page, site.url, { timeoutMs: FIRST_VISIT_TIMEOUT_MS });
    const firstBytes = site.bytesSent;
    await page.evaluate(() => navigator.serviceWorker.ready);
    const returningMs = await openGame(page, site.url);
    return { firstMs, firstBytes, returningMs };
  } finally {
    await game.close();
    await site.close();
  }
}

const folders = process.argv.slice(2);
const browser = await launchBrowser();
try {
  for (const folder of folders.length ? folders : [siteDir]) {
    const { firstMs, firstBytes, returningMs } = await measure(browser, folder);
    console.log(
      `${folder}: first visit ${(firstMs / 1000).toFixed(1)} s to the first frame, ` +
        `${(firstBytes / MEGABYTE).toFixed(2)} MB sent before it; returning visit ${(returningMs / 1000).toFixed(2)} s`,
    );
  }
} finally {
  await browser.close();
}
