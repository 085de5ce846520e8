// The page around the game's canvas: loads the program with a progress bar,
// answers the game's questions (Module.poolPage, see page_bridge.hpp), turns
// the browser's back gesture into the game's back key, asks for full screen
// and landscape on the first tap, shows the pictures for "turn me", the end
// and a failure, keeps the game for offline play (service-worker.js), and
// offers window.poolCleanup to tests and to pages that embed the game.
"use strict";

(function () {
  const PROGRAM = "pool-cleanup";
  /// A link opens only this soon after a tap (the game acts on the frame after it).
  const LINK_AFTER_TAP_MS = 1000;
  const HISTORY_GUARD = "pool-cleanup";

  const element = (id) => document.getElementById(id);
  const canvas = element("canvas");
  const layers = ["loading", "turn", "end", "failure"];

  function show(layer) {
    for (const name of layers) element(name).hidden = name !== layer;
  }

  // --- window.poolCleanup -------------------------------------------------------------

  let running = false;
  /// Whether the program's standard output (the log's info lines) reaches the console.
  let echoInfo = true;
  let settleReady;
  let failReady;
  const ready = new Promise((resolve, reject) => {
    settleReady = resolve;
    failReady = reject;
  });
  // Nobody may wait for it; a page that does still sees the failure.
  ready.catch(() => {});

  /// Every error line the game and the page have written to the console.
  const errorLines = [];
  function reportError(line) {
    errorLines.push(line);
    console.error(line);
  }

  const text = (pointer) => Module.UTF8ToString(pointer);
  /// Calls `exported` with a copy of `argument` in the program's memory.
  function withText(argument, exported) {
    const size = new TextEncoder().encode(argument).length + 1;
    const copy = Module._malloc(size);
    try {
      Module.stringToUTF8(argument, copy, size);
      return text(exported(copy));
    } finally {
      Module._free(copy);
    }
  }
  window.poolCleanup = {
    /// Resolves once the first frame is on the canvas, with its time in milliseconds
    /// since the page was opened; rejects when the game cannot run.
    ready,
    /// The state as the JSON text of the program's --dump; null when no game runs.
    dump: () => (running ? text(Module._pool_cleanup_dump()) : null),
    /// The scene loaded now; -1 when no game runs.
    scene: () => (running ? Module._pool_cleanup_scene() : -1),
    /// {frames, step_seconds}: frames stepped so far and the time their engine steps took.
    stats: () => (running ? JSON.parse(text(Module._pool_cleanup_stats())) : null),
    /// Runs `frames` frames back to back without drawing (a benchmark of the
    /// engine's step); the seconds their steps took. The log's info lines stay
    /// off the console meanwhile, as the native benchmark writes them nowhere.
    benchmarkSteps: (frames) => {
      if (!running) return null;
      echoInfo = false;
      try {
        return Module._pool_cleanup_run_frames(frames);
      } finally {
        echoInfo = true;
      }
    },
    /// {x, y}: where the named object is, in pixels of the game's view; null when not found.
    /// The error lines the game and the page have written to the console so far.
    errors: () => errorLines.slice(),
    viewPosition: (name) => (running ? JSON.parse(withText(name, Module._pool_cleanup_view_position)) : null),
  };

  // --- Failures ------------------------------------------------------------------------

  let failed = false;
  function fail(sentence, canRetry) {
    failed = true;
    running = false;
    element("failure-text").textContent = sentence;
    element("retry").hidden = !canRetry;
    show("failure");
    failReady(new Error(sentence));
  }
  element("retry").addEventListener("click", () => location.reload());

  // --- Taps: full screen, landscape, sound, the history entry, links --------------------

  /// SDL's audio context, once the program has opened it.
  function gameSound() {
    return window.Module && window.Module.SDL2 && window.Module.SDL2.audioContext;
  }

  let lastTapAt = -Infinity;
  let guarding = false;

  let tapped = false;
  function onFirstTap() {
    tapped = true;
    const page = document.documentElement;
    if (!document.fullscreenElement && page.requestFullscreen) {
      page
        .requestFullscreen({ navigationUI: "hide" })
        .then(() => (screen.orientation && screen.orientation.lock ? screen.orientation.lock("landscape") : null))
        .catch(() => {}); // not allowed here: the "turn me" picture covers the upright case
    }
    // Browsers start sound only after a gesture; the game has been silent until now.
    const audio = gameSound();
    if (audio && audio.state === "suspended") audio.resume().catch(() => {});
    // An entry made on a tap is one the back button stops at (see onBack).
    if (!history.state || history.state.guard !== HISTORY_GUARD) {
      history.pushState({ guard: HISTORY_GUARD }, "");
    }
    guarding = true;
  }
  window.addEventListener("pointerdown", onFirstTap, { capture: true, once: true });
  // A page out of sight stops drawing frames, so its game stands still: its
  // music stops too, and goes on where it was when the page comes back.
  document.addEventListener("visibilitychange", () => {
    const audio = gameSound();
    if (!audio || audio.state === "closed") return;
    if (document.hidden) {
      audio.suspend().catch(() => {});
    } else if (tapped) {
      audio.resume().catch(() => {});
    }
  });
  window.addEventListener("pointerup", () => (lastTapAt = performance.now()), { capture: true });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  // The back gesture leaves the entry the page added: the game gets its back
  // key and the entry comes back, so the page is only left from the end picture.
  let backPresses = 0;
  function onBack() {
    if (!running || !guarding) return;
    backPresses += 1;
    history.pushState({ guard: HISTORY_GUARD }, "");
  }
  window.addEventListener("popstate", onBack);

  // The new tab gets no handle on the game's page (noopener).
  function openLink(url) {
    if (performance.now() - lastTapAt > LINK_AFTER_TAP_MS) return false;
    window.open(url, "_blank", "noopener");
    return true;
  }

  // --- Upright devices -------------------------------------------------------------------

  // Asked by the game every frame: the picture follows the answer.
  const upright = window.matchMedia("(orientation: portrait)");
  const touchScreen = window.matchMedia("(any-pointer: coarse)");
  let firstFrameDrawn = false;
  function waitingForLandscape() {
    // A game that started after its page gave up holds still under the failure picture.
    if (failed) return true;
    const waiting = upright.matches && touchScreen.matches;
    show(waiting ? "turn" : firstFrameDrawn ? null : "loading");
    return waiting;
  }

  // --- The safe area -------------------------------------------------------------------

  // Where a notch, rounded corners or a home bar cover the screen, as the
  // browser tells CSS (env(safe-area-inset-*), with viewport-fit=cover); read
  // from a probe's padding when the window changes, and asked by the game
  // every frame, in CSS pixels: left, top, right, bottom.
  const safeProbe = element("safe-area");
  let safeInsets = [0, 0, 0, 0];
  function measureSafeArea() {
    const style = getComputedStyle(safeProbe);
    safeInsets = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom].map(
      (value) => parseFloat(value) || 0,
    );
  }
  measureSafeArea();
  window.addEventListener("resize", measureSafeArea);
  window.addEventListener("orientationchange", measureSafeArea);

  // --- What the game asks of the page (page_bridge.cpp) ----------------------------------

  const poolPage = {
    waitingForLandscape,
    safeInset: (side) => safeInsets[side],
    takeBackPresses() {
      const presses = backPresses;
      backPresses = 0;
      return presses;
    },
    openLink,
    gameStarted() {
      running = true;
      progressed();
    },
    firstFrameDrawn() {
      if (!starting) return;
      startSucceeded();
      firstFrameDrawn = true;
      show(null);
      settleReady(performance.now());
      keepForOffline();
    },
    showEnd() {
      running = false;
      canvas.hidden = true;
      show("end");
      // The entry that caught the back gesture goes: from here, back leaves the page.
      if (history.state && history.state.guard === HISTORY_GUARD) history.back();
    },
    showFailure() {
      if (starting) startFailed(new Error("see the lines above"), START_FAILED);
      else fail(START_FAILED, true);
    },
    showStorageNotice(shown) {
      element("storage-notice").hidden = !shown;
    },
  };
  element("replay").addEventListener("click", () => location.reload());

  // --- Offline -----------------------------------------------------------------------------

  const offlineCopy = "serviceWorker" in navigator && window.isSecureContext ? navigator.serviceWorker : null;

  /// Registers the offline copy, or asks for its newest version: in the
  /// background, after the first frame, so that it never holds the start up.
  function keepForOffline() {
    if (!offlineCopy) return;
    offlineCopy
      .register("service-worker.js")
      .then((registration) => registration.update())
      .catch((error) => console.warn("Pool Cleanup: offline play is not available:", error.message));
  }

  /// A version of the offline copy that a visit before this one completed
  /// waits until no page of the version that served this one runs. This page's
  /// game has not started: the moment to change, by a reload from the new one.
  /// True when the page reloads.
  async function changeToWaitingVersion() {
    if (!offlineCopy || !offlineCopy.controller) return false;
    const registration = await offlineCopy.getRegistration();
    if (!registration || !registration.waiting) return false;
    const waiting = registration.waiting;
    // Active from "activating" on: the reload waits in the new version's hands.
    const changed = new Promise((resolve) => {
      offlineCopy.addEventListener("controllerchange", resolve);
      waiting.addEventListener("statechange", () => waiting.state.startsWith("activat") && resolve());
    });
    waiting.postMessage("take-over");
    const tookOver = await Promise.race([changed.then(() => true), wait(VERSION_CHANGE_MS).then(() => false)]);
    if (tookOver) location.reload();
    return tookOver;
  }

  // --- Loading -----------------------------------------------------------------------------

  const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  /// How long the new version of the offline copy may take to take over
  /// before this page starts the old one: it takes a few ms, unless the
  /// browser holds it back (it then takes over once no page of the old
  /// version is open, at a later visit).
  const VERSION_CHANGE_MS = 1000;
  /// With no progress this long (no byte, no step of the start), the start has failed.
  const stallMs = (window.poolCleanupStallSeconds || 20) * 1000;
  const downloads = new AbortController();
  let stallTimer;
  let starting = true;

  /// Gives the start another stretch of `stallMs` before it counts as failed.
  function progressed() {
    clearTimeout(stallTimer);
    if (starting) {
      stallTimer = setTimeout(() => startFailed(new Error(`no progress for ${stallMs / 1000} s`), LOAD_FAILED), stallMs);
    }
  }

  /// Marks the responses the offline copy gives from what it kept (service-worker.js).
  const KEPT_HEADER = "X-Pool-Cleanup-Kept";
  const LOAD_FAILED = pageText("cannot-load");
  const START_FAILED = pageText("cannot-start");
  /// Any failure before the first frame: the picture with "try again", the reason on the console.
  function startFailed(error, sentence) {
    if (!starting) return;
    starting = false;
    clearTimeout(stallTimer);
    downloads.abort();
    reportError("Pool Cleanup: the game could not start: " + ((error && error.message) || String(error)));
    fail(sentence, true);
  }
  window.addEventListener("error", (event) => startFailed(event.error || new Error(event.message), START_FAILED));
  window.addEventListener("unhandledrejection", (event) => startFailed(event.reason, START_FAILED));

  function startSucceeded() {
    starting = false;
    clearTimeout(stallTimer);
  }

  function showProgress(fraction) {
    const percent = Math.round(Math.min(Math.max(fraction, 0), 1) * 100);
    element("progress-fill").style.width = percent + "%";
    element("progress").setAttribute("aria-valuenow", String(percent));
  }

  /// A response's bytes, counting them as they arrive.
  async function readCounting(body, onBytes) {
    const reader = body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      onBytes(value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }

  /// The file's bytes as its version has them. `unpack`: from its .gz copy,
  /// unpacked here, where the host sends files as they are.
  async function download(name, entry, unpack, onBytes) {
    const address = (suffix) => `${name}${suffix}?v=${entry.hash}`;
    const options = { signal: downloads.signal };
    let response = unpack ? await fetch(address(".gz"), options) : null;
    if (!response || !response.ok) {
      unpack = false;
      response = await fetch(address(""), options);
    }
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    const bytes = await readCounting(poolFileCheck.body(response, unpack), onBytes);
    // The offline copy checked its files as it kept them; a file it did not
    // have comes from the host and is checked whole.
    const kept = response.headers.get(KEPT_HEADER) !== null;
    await poolFileCheck.check(name, entry, bytes, !kept);
    return bytes;
  }

  /// The program's three files, with a progress bar over their bytes.
  async function downloadProgram() {
    const listing = await fetch("files.json", { cache: "no-cache", signal: downloads.signal });
    if (!listing.ok) throw new Error("files.json: " + listing.status);
    progressed();
    const files = (await listing.json()).files;
    const names = [PROGRAM + ".js", PROGRAM + ".wasm", PROGRAM + ".data"];
    for (const name of names) {
      if (!files[name]) throw new Error("files.json does not list " + name);
    }
    // A host that compresses nothing: the listing came as it is. The offline
    // copy keeps the files themselves.
    const unpack =
      !(offlineCopy && offlineCopy.controller) &&
      typeof DecompressionStream === "function" &&
      !listing.headers.get("Content-Encoding");
    const total = names.reduce((sum, name) => sum + files[name].bytes, 0);
    let received = 0;
    const count = (bytes) => {
      progressed();
      showProgress((received += bytes) / total);
    };
    return Promise.all(names.map((name) => download(name, files[name], unpack, count)));
  }

  async function load() {
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
      starting = false;
      fail(pageText("unsupported"), false);
      return;
    }
    show("loading");
    progressed();
    let script;
    let wasm;
    let data;
    try {
      if (await changeToWaitingVersion().catch(() => false)) return;
      [script, wasm, data] = await downloadProgram();
    } catch (error) {
      startFailed(error, LOAD_FAILED);
      return;
    }
    if (!starting) return;
    progressed();
    window.Module = {
      canvas,
      poolPage,
      wasmBinary: wasm,
      getPreloadedPackage: () => data.buffer,
      monitorRunDependencies: progressed,
      onRuntimeInitialized: progressed,
      print: (line) => echoInfo && console.log(line),
      printErr: reportError,
      onAbort: (reason) => {
        if (starting) startFailed(new Error(`the program stopped: ${reason}`), START_FAILED);
        else fail(pageText("stopped"), true);
      },
    };
    const program = document.createElement("script");
    program.textContent = new TextDecoder().decode(script);
    document.body.appendChild(program);
  }

  load();
})();
