/*
 * Hands game::install to the engine harness, which runs it before any scene loads.
 */
#include "support/game_harness.hpp"

#include "game/game.hpp"
#include "platform/core/object.hpp"

namespace test {

GameHarness::GameHarness(const HarnessOptions& options) : EngineHarness(options, game::install) {}

}  // namespace test
