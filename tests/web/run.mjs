// The browser build's tests: the site in build-web/site (scripts/build-web)
// served on 127.0.0.1 and played in headless chromium, and in Firefox ESR and
// WebKitGTK's MiniBrowser (engines.mjs); the native figures come from the
// desktop build in build/ (scripts/build).
//
//   node --test-reporter=spec tests/web/run.mjs      (ctest runs it as web.browser)
//
// POOL_CHROMIUM, POOL_FIREFOX and POOL_MINIBROWSER name the browsers (default:
// chromium and firefox-esr on PATH, Debian's MiniBrowser), POOL_WEB_SITE
// the site folder and POOL_NATIVE_BUILD the desktop build folder. Exits 77
// (skipped) when the site or the tests' node packages are not there yet.
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { siteDir } from "./support/native.mjs";

const SKIPPED = 77;
const here = dirname(fileURLToPath(import.meta.url));
if (!existsSync(join(siteDir, "files.json"))) {
  console.log(`skipped: no site in ${siteDir} (scripts/build-web lays it out)`);
  process.exit(SKIPPED);
}
if (!existsSync(join(here, "node_modules", "puppeteer-core"))) {
  console.log("skipped: the tests' node packages are missing (scripts/install-deps --web)");
  process.exit(SKIPPED);
}

const { after } = await import("node:test");
const { closeShared } = await import("./support/suite.mjs");
after(closeShared);

await import("./play_by_touch.mjs");
await import("./same_as_native.mjs");
await import("./page_behaviour.mjs");
await import("./page_options.mjs");
await import("./page_language.mjs");
await import("./offline.mjs");
await import("./updates.mjs");
await import("./delivery.mjs");
await import("./engines.mjs");
await import("./performance.mjs");
