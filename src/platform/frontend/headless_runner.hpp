#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/frontend/run_options.hpp"

namespace platform {

class Engine;
class InputDriver;

/// Hooks the game gives a front end: registering its behaviours and state on
/// a new engine, making the built-in player, and the preference keys it uses
/// (the only ones read from the player's store).
struct GameHooks {
  std::function<void(Engine&)> install;
  std::function<std::unique_ptr<InputDriver>()> make_autoplayer;
  std::vector<std::string> preference_keys;
};

/// Runs the game without a window at a fixed step, as fast as it goes, and
/// writes what the options ask for. Returns the process exit code.
int run_headless(const RunOptions& options, const GameHooks& hooks);

}  // namespace platform
