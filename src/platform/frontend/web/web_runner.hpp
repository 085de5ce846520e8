#pragma once

#include <cstdint>
#include <string>

#include "platform/frontend/headless_runner.hpp"
#include "platform/frontend/run_options.hpp"

namespace platform {

class Engine;

/// What a page asks of the game (its query string fills it).
struct PageOptions {
  RunOptions run;
  /// Each browser frame steps 1/run.fps game seconds instead of the real time
  /// since the last: the run then goes frame by frame as a headless one does.
  bool fixed_step = false;
};

/// Starts the game on the page's canvas, run by the browser's frame callback,
/// and returns; the page goes on running it. After run.frames frames (or
/// run.seconds at run.fps) the game holds still. When the game quits, or
/// cannot start, the page shows a picture instead of the canvas.
void start_in_page(const PageOptions& options, const GameHooks& hooks);

/// The game running in the page; null before it starts and after it ends.
[[nodiscard]] Engine* page_engine();

/// Frames stepped so far, and the real time their engine steps took.
struct PageFrameStats {
  std::uint64_t frames = 0;
  double step_seconds = 0;
};
[[nodiscard]] PageFrameStats page_frame_stats();

/// Runs `frames` frames of the game in the page back to back, without drawing,
/// at 1/run.fps game seconds each; returns the time their engine steps took.
/// A benchmark of the step with nothing else between the steps, as the
/// native benchmark runs them.
double run_page_frames(std::uint64_t frames);

}  // namespace platform
