#pragma once

#include "game/state/game_manager.hpp"
#include "support/engine_harness.hpp"

namespace test {

/// Boots the game headless (the engine with every game behaviour installed)
/// on the real content and drives it the way a player does.
class GameHarness : public EngineHarness {
 public:
  explicit GameHarness(const HarnessOptions& options = {});

  game::GameManager& state() { return game::GameManager::Instance(engine()); }
};

}  // namespace test
