// Figures of the page, printed beside the native ones (README, "Play on a
// phone or tablet"): no timed assertions, the machine's load decides them.
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";

import { newGamePage, openGame } from "./support/game.mjs";
import { nativeBuild, nativeLevelOneStep, siteDir } from "./support/native.mjs";
import { serveSite } from "./support/server.mjs";
import { sharedBrowser, withGamePage } from "./support/suite.mjs";

const MEGABYTE = 1e6;
/// The built-in player's level 1, in real time: warm-up, then the measure.
const WARM_UP_MS = 3000;
const MEASURE_MS = 10000;
/// Level 1 from its start to the selection after it, as the native benchmark.
const BENCHMARK_FRAMES = 3600;
const BENCHMARK_RUNS = 3;

/// The figures, also written beside the desktop build for ./test to print
/// (ctest shows a passing test's output only when asked).
const figures = [];
function report(t, line) {
  t.diagnostic(line);
  figures.push(line);
}

describe("performance", () => {
  after(() => {
    const text = ["Browser build, headless chromium:", ...figures].join("\n  ");
    writeFileSync(join(nativeBuild, "web-performance.txt"), text + "\n");
  });

  it("measures the first visit: first frame and bytes downloaded", async (t) => {
    const site = await serveSite(siteDir);
    const game = await newGamePage(await sharedBrowser());
    try {
      await game.page.goto(site.url);
      const firstFrameMs = await game.page.evaluate(() => window.poolCleanup.ready);
      // The offline copy is part of the first visit's download.
      await game.page.evaluate(() => navigator.serviceWorker.ready);
      report(t, `first frame ${firstFrameMs.toFixed(0)} ms after navigation (goal: at most 1500)`);
      report(t, `first visit downloads ${(site.bytesSent / MEGABYTE).toFixed(2)} MB (goal: at most 1.5)`);
    } finally {
      await game.close();
      await site.close();
    }
  });

  it("measures the frame rate and the step while the built-in player plays level 1", (t) =>
    withGamePage(async ({ page }, site) => {
      await openGame(page, site.url + "?scene=3&autoplay");
      await sleep(WARM_UP_MS);
      const sample = () => page.evaluate(() => ({ at: performance.now(), ...window.poolCleanup.stats() }));
      const start = await sample();
      await sleep(MEASURE_MS);
      const end = await sample();
      const frames = end.frames - start.frames;
      const fps = (frames * 1000) / (end.at - start.at);
      const stepUs = ((end.step_seconds - start.step_seconds) / frames) * 1e6;
      report(t, `${fps.toFixed(1)} frames per second at 1280x720 (goal: 60)`);
      report(t, `engine step during play: ${stepUs.toFixed(1)} µs a frame`);
    }));

  it("compares the WebAssembly engine step with the native one on level 1", async (t) => {
    const steps = await withGamePage(async ({ page }, site) => {
      const perStep = [];
      // One more run than measured: the first lets the browser optimise the code.
      for (let run = 0; run <= BENCHMARK_RUNS; run++) {
        await openGame(page, site.url + "?scene=3&autoplay&fps=60&frames=1");
        const seconds = await page.evaluate(
          (frames) => window.poolCleanup.benchmarkSteps(frames),
          BENCHMARK_FRAMES - 1,
        );
        if (run > 0) perStep.push(seconds / (BENCHMARK_FRAMES - 1));
      }
      return perStep.sort((a, b) => a - b);
    });
    const wasm = steps[Math.floor(steps.length / 2)];
    const native = await nativeLevelOneStep();
    const compared = native
      ? `${(native * 1e6).toFixed(2)} µs native: ${(wasm / native).toFixed(1)}x (goal: at most 2x)`
      : "no native figure (the desktop build has no benchmarks)";
    const inWasm = `${(wasm * 1e6).toFixed(2)} µs in WebAssembly`;
    report(t, `engine step, level 1 with the built-in player: ${inWasm}, ${compared}`);
  });
});
