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
    viewPosition: (name) => (running ? JSON.parse(withText(name, Module._pool_cleanup_view_position)) : null),
  };

  // --- Failures ------------------------------------------------------------------------

  function fail(sentence, canRetry) {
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
    const waiting = upright.matches && touchScreen.matches;
    show(waiting ? "turn" : firstFrameDrawn ? null : "loading");
    return waiting;
  }

  // --- What the game asks of the page (page_bridge.cpp) ----------------------------------

  const poolPage = {
    waitingForLandscape,
    takeBackPresses() {
      const presses = backPresses;
      backPresses = 0;
      return presses;
    },
    openLink,
    gameStarted() {
      running = true;
    },
    firstFrameDrawn() {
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
      fail(pageText("cannot-start"), true);
    },
  };
  element("replay").addEventListener("click", () => location.reload());

  // --- Offline -----------------------------------------------------------------------------

  function keepForOffline() {
    if ("serviceWorker" in navigator && window.isSecureContext) {
      navigator.serviceWorker.register("service-worker.js").catch((error) => {
        console.warn("Pool Cleanup: offline play is not available:", error.message);
      });
    }
  }

  // --- Loading -----------------------------------------------------------------------------

  function showProgress(fraction) {
    const percent = Math.round(Math.min(Math.max(fraction, 0), 1) * 100);
    element("progress-fill").style.width = percent + "%";
    element("progress").setAttribute("aria-valuenow", String(percent));
  }

  /// The file's bytes, counting them as they arrive.
  async function download(url, onBytes) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ": " + response.status);
    if (!response.body || !response.body.getReader) {
      const whole = await response.arrayBuffer();
      onBytes(whole.byteLength);
      return new Uint8Array(whole);
    }
    const reader = response.body.getReader();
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

  /// The program's three files, with a progress bar over their bytes.
  async function downloadProgram() {
    const listing = await fetch("files.json", { cache: "no-cache" });
    if (!listing.ok) throw new Error("files.json: " + listing.status);
    const files = (await listing.json()).files;
    // Each file by its content's hash: a new build is a new address, which the
    // offline copy (service-worker.js) keeps beside the page.
    const names = [PROGRAM + ".js", PROGRAM + ".wasm", PROGRAM + ".data"];
    for (const name of names) {
      if (!files[name]) throw new Error("files.json does not list " + name);
    }
    const total = names.reduce((sum, name) => sum + files[name].bytes, 0);
    let received = 0;
    const count = (bytes) => showProgress((received += bytes) / total);
    return Promise.all(names.map((name) => download(name + "?v=" + files[name].hash, count)));
  }

  async function load() {
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
      fail(pageText("unsupported"), false);
      return;
    }
    show("loading");
    let script;
    let wasm;
    let data;
    try {
      [script, wasm, data] = await downloadProgram();
    } catch (error) {
      console.error("Pool Cleanup:", error.message);
      fail(pageText("cannot-load"), true);
      return;
    }
    window.Module = {
      canvas,
      poolPage,
      wasmBinary: wasm,
      getPreloadedPackage: () => data.buffer,
      print: (line) => echoInfo && console.log(line),
      printErr: (line) => console.error(line),
      onAbort: () => fail(pageText("stopped"), true),
    };
    const program = document.createElement("script");
    program.textContent = new TextDecoder().decode(script);
    document.body.appendChild(program);
  }

  load();
})();
