/*
 * Hands out the run's single set of shared counters and dumps them by walking the table of names
 * and member pointers.
 */
#include "game/state/game_manager.hpp"

#include <string>

#include "platform/engine/engine.hpp"

namespace game {

GameManager& GameManager::Instance(platform::Engine& engine) {
  return engine.run_singleton<GameManager>();
}

void GameManager::report(platform::StateWriter& out) const {
  for (const auto& [name, field] : kGameManagerFields) out.field(std::string(name), this->*field);
}

}  // namespace game
