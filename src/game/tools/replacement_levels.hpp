#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/state/game_manager.hpp"

namespace game {

/// What one placement plays: the sound "task<sound>", the particles
/// "Particle<particles>", and "Particle33" as well when marked.
struct PlacementCue {
  int sound;
  int particles;
  bool with_particle33;
};

/// What the last placement of a level asks of its controller.
enum class AfterLastPlacement { PipeCome, NextCome, Nothing };

/// One level's replacement stage.
struct ReplacementLevel {
  int level;
  const char* prefix;  ///< object k is prefix + k, its marker prefix + k + "a"
  std::int32_t GameManager::*released;
  std::int32_t GameManager::*placed;
  /// Entry k - 1 is played by placement k; its size is the number of objects.
  std::vector<PlacementCue> schedule;
  AfterLastPlacement after_last;
  /// Level 1 writes both counters to the log after each placement.
  bool logs_counters;
};

inline constexpr std::size_t kReplacementLevelCount = 10;

/// The ten levels' rows, level 1 first.
[[nodiscard]] const std::array<ReplacementLevel, kReplacementLevelCount>& replacement_levels();
/// The row of level 1 .. 10.
[[nodiscard]] const ReplacementLevel& replacement_level(int level);

}  // namespace game
