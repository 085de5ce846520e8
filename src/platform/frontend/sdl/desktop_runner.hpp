#pragma once

#include "platform/frontend/headless_runner.hpp"
#include "platform/frontend/run_options.hpp"

namespace platform {

/// Opens the game window (options.width x options.height, resizable) and runs
/// the game on real time until the window is closed, the game quits or
/// options.quit_after real seconds have passed. Returns the process exit code.
int run_desktop(const RunOptions& options, const GameHooks& hooks);

}  // namespace platform
