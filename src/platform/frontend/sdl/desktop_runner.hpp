#pragma once

#include "platform/frontend/headless_runner.hpp"
#include "platform/frontend/run_options.hpp"
#include "platform/frontend/session.hpp"

namespace platform {

/// The desktop's services: the SQLite preference file (--prefs or the user's
/// data folder), the sound device, the system's link opener, the log echoed
/// to standard error.
[[nodiscard]] SessionBackends desktop_backends(const RunOptions& options, const GameHooks& hooks);

/// Opens the game window (options.width x options.height, resizable) and runs
/// the game on real time until the window is closed, the game quits or
/// options.quit_after real seconds have passed. Returns the process exit code.
int run_desktop(const RunOptions& options, const GameHooks& hooks);

}  // namespace platform
