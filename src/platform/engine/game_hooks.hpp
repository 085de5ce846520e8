#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

}  // namespace platform
