// The C side of the page's JavaScript API, window.poolCleanup (web/page.js):
// functions the page calls by name, exported from the program.
#include <emscripten/emscripten.h>

#include <string>

#include "platform/core/engine.hpp"
#include "platform/frontend/state_dump.hpp"
#include "platform/frontend/web/web_runner.hpp"

namespace {

/// Keeps the text handed to JavaScript until the next call.
const char* handed_out(std::string text) {
  static std::string kept;
  kept = std::move(text);
  return kept.c_str();
}

}  // namespace

extern "C" {

/// The document of --dump for the running game; "null" when none runs.
EMSCRIPTEN_KEEPALIVE const char* pool_cleanup_dump() {
  platform::Engine* engine = platform::page_engine();
  return handed_out(engine != nullptr ? platform::dump_state(*engine) : "null");
}

/// The scene loaded now; -1 when no game runs.
EMSCRIPTEN_KEEPALIVE int pool_cleanup_scene() {
  const platform::Engine* engine = platform::page_engine();
  return engine != nullptr ? engine->scene() : -1;
}

/// {"frames": N, "step_seconds": S}: frames stepped and the time their
/// engine steps took.
EMSCRIPTEN_KEEPALIVE const char* pool_cleanup_stats() {
  const platform::PageFrameStats stats = platform::page_frame_stats();
  return handed_out(R"({"frames": )" + std::to_string(stats.frames) + R"(, "step_seconds": )" +
                    std::to_string(stats.step_seconds) + "}");
}

}  // extern "C"
