#pragma once

#include <cstdint>

namespace platform {
class Engine;
class StateWriter;
}  // namespace platform

namespace game {

/// The state all scenes share for the whole run: the running score, the two
/// replacement counters of each level, and the level chosen on the selection
/// screen. Nothing here is stored between runs; a run starts with all 0.
struct GameManager {
  /// The one instance of the run, created on first use.
  static GameManager& Instance(platform::Engine& engine);
  /// Writes every field, by name, for dumps.
  void report(platform::StateWriter& out) const;

  std::int32_t ObjectsCounter = 0;
  std::int32_t ObjectsCounter2 = 0;
  std::int32_t Objects2Counter = 0;
  std::int32_t ObjectsCounter33 = 0;
  std::int32_t Objects3Counter = 0;
  std::int32_t ObjectsCounter44 = 0;
  std::int32_t Objects4Counter = 0;
  std::int32_t ObjectsCounter55 = 0;
  std::int32_t Objects5Counter = 0;
  std::int32_t ObjectsCounter66 = 0;
  std::int32_t Objects6Counter = 0;
  std::int32_t ObjectsCounter77 = 0;
  std::int32_t Objects7Counter = 0;
  std::int32_t ObjectsCounter88 = 0;
  std::int32_t Objects8Counter = 0;
  std::int32_t ObjectsCounter99 = 0;
  std::int32_t Objects9Counter = 0;
  std::int32_t ObjectsCounter10 = 0;
  std::int32_t Objects10Counter = 0;
  std::int32_t ObjectsCounter11 = 0;
  std::int32_t ScoreCounter = 0;
  std::int32_t SelectionJ = 0;
};

}  // namespace game
