#pragma once

#include <functional>
#include <memory>

#include "platform/frontend/run_options.hpp"

namespace platform {

class Engine;
class InputDriver;

/// Hooks the game gives a front end: registering its behaviours and state on
/// a new engine, and making the built-in player.
struct GameHooks {
  std::function<void(Engine&)> install;
  std::function<std::unique_ptr<InputDriver>()> make_autoplayer;
};

/// Runs the game without a window at a fixed step, as fast as it goes, and
/// writes what the options ask for. Returns the process exit code.
int run_headless(const RunOptions& options, const GameHooks& hooks);

}  // namespace platform
