#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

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

/// Every field by its name, in the order dumps write them.
inline constexpr auto kGameManagerFields =
    std::to_array<std::pair<std::string_view, std::int32_t GameManager::*>>({
        {"ObjectsCounter", &GameManager::ObjectsCounter},
        {"ObjectsCounter2", &GameManager::ObjectsCounter2},
        {"Objects2Counter", &GameManager::Objects2Counter},
        {"ObjectsCounter33", &GameManager::ObjectsCounter33},
        {"Objects3Counter", &GameManager::Objects3Counter},
        {"ObjectsCounter44", &GameManager::ObjectsCounter44},
        {"Objects4Counter", &GameManager::Objects4Counter},
        {"ObjectsCounter55", &GameManager::ObjectsCounter55},
        {"Objects5Counter", &GameManager::Objects5Counter},
        {"ObjectsCounter66", &GameManager::ObjectsCounter66},
        {"Objects6Counter", &GameManager::Objects6Counter},
        {"ObjectsCounter77", &GameManager::ObjectsCounter77},
        {"Objects7Counter", &GameManager::Objects7Counter},
        {"ObjectsCounter88", &GameManager::ObjectsCounter88},
        {"Objects8Counter", &GameManager::Objects8Counter},
        {"ObjectsCounter99", &GameManager::ObjectsCounter99},
        {"Objects9Counter", &GameManager::Objects9Counter},
        {"ObjectsCounter10", &GameManager::ObjectsCounter10},
        {"Objects10Counter", &GameManager::Objects10Counter},
        {"ObjectsCounter11", &GameManager::ObjectsCounter11},
        {"ScoreCounter", &GameManager::ScoreCounter},
        {"SelectionJ", &GameManager::SelectionJ},
    });
// A field added to the state without a name here would be missing from every dump.
static_assert(kGameManagerFields.size() * sizeof(std::int32_t) == sizeof(GameManager),
              "every field of GameManager has its name in kGameManagerFields");

}  // namespace game
