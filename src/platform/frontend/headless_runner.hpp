#pragma once

#include "platform/engine/game_hooks.hpp"
#include "platform/frontend/run_options.hpp"

namespace platform {

/// Runs the game without a window at a fixed step, as fast as it goes, and
/// writes what the options ask for. Returns the process exit code.
int run_headless(const RunOptions& options, const GameHooks& hooks);

}  // namespace platform
