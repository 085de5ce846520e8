// The browser build's tests: the site in build-web/site (scripts/build-web)
// served on 127.0.0.1 and played in headless chromium; the native figures
// come from the desktop build in build/ (scripts/build).
//
//   node --test-reporter=spec tests/web/run.mjs      (./test runs it)
//
// POOL_CHROMIUM names the browser (default: chromium on PATH), POOL_WEB_SITE
// the site folder and POOL_NATIVE_BUILD the desktop build folder.
import { after } from "node:test";

import { closeShared } from "./support/suite.mjs";

after(closeShared);

await import("./play_by_touch.mjs");
await import("./same_as_native.mjs");
await import("./page_behaviour.mjs");
await import("./offline.mjs");
await import("./performance.mjs");
