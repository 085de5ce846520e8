// The C side of the page's JavaScript API, window.poolCleanup (web/page.js):
// functions the page calls by name, exported from the program.
#include <emscripten/emscripten.h>

#include <string>

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/frontend/state_dump.hpp"
#include "platform/frontend/web/web_runner.hpp"
#include "platform/render/camera.hpp"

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

/// {"x": X, "y": Y}: where the named object is, in pixels of the canvas
/// (origin top left, as scripted input's screen space); "null" when no object
/// has that name.
EMSCRIPTEN_KEEPALIVE const char* pool_cleanup_view_position(const char* name) {
  platform::Engine* engine = platform::page_engine();
  const platform::GameObject* object = engine != nullptr ? engine->find(name) : nullptr;
  if (object == nullptr) return handed_out("null");
  const platform::Vec3 at = engine->camera().world_to_screen(object->position());
  return handed_out(R"({"x": )" + std::to_string(at.x) + R"(, "y": )" + std::to_string(at.y) + "}");
}

/// {"frames": N, "step_seconds": S}: frames stepped and the time their
/// engine steps took.
EMSCRIPTEN_KEEPALIVE const char* pool_cleanup_stats() {
  const platform::PageFrameStats stats = platform::page_frame_stats();
  return handed_out(R"({"frames": )" + std::to_string(stats.frames) + R"(, "step_seconds": )" +
                    std::to_string(stats.step_seconds) + "}");
}

/// Runs `frames` frames back to back without drawing; returns the seconds
/// their engine steps took (window.poolCleanup.benchmarkSteps).
EMSCRIPTEN_KEEPALIVE double pool_cleanup_run_frames(int frames) {
  return platform::run_page_frames(frames > 0 ? static_cast<std::uint64_t>(frames) : 0);
}

}  // extern "C"
