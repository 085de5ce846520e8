#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "game/level_data/level_data.hpp"
#include "game/state/game_manager.hpp"

namespace game {

/// One level's replacement stage, as the level table gives it.
struct ReplacementLevel {
  int level;
  std::string_view prefix;  ///< object k is prefix + k, its marker prefix + k + "a"
  std::int32_t GameManager::*released;
  std::int32_t GameManager::*placed;
  /// Entry k - 1 is played by placement k; its size is the number of objects.
  std::span<const PlacementCue> schedule;
  AfterLastPlacement after_last;
  /// Level 1 writes both counters to the log after each placement.
  bool logs_counters;
};

/// The row of level 1 .. kLevelCount (a number outside is taken as the nearest level).
[[nodiscard]] const ReplacementLevel& replacement_level(int level);

}  // namespace game
