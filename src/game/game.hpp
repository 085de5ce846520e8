#pragma once

#include "platform/engine/game_hooks.hpp"

namespace platform {
class Engine;
}

namespace game {

/// Registers every behaviour class of the game and its state reports.
void install(platform::Engine& engine);

/// What a front end needs from the game.
platform::GameHooks hooks();

}  // namespace game
