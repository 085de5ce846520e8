#pragma once

#include <array>
#include <cstddef>

#include "game/levels/level_data.hpp"
#include "game/state/scene_numbers.hpp"

namespace game {

/// The row of a level, 1 to kLevelCount.
[[nodiscard]] const LevelData& level_data(int level);

/// A table with one row per level, level 1 first, each made by `make` from
/// the level's row: how the tools' level tables share the names and counts.
template <class Row, class Make>
[[nodiscard]] std::array<Row, kLevelCount> rows_per_level(Make make) {
  std::array<Row, kLevelCount> rows{};
  for (int level = 1; level <= kLevelCount; ++level) {
    rows.at(static_cast<std::size_t>(level - 1)) = make(level_data(level));
  }
  return rows;
}

// The tables the rows are made of, one per concern, index 0 for level 1.
using SceneRows = std::array<LevelScene, kLevelCount>;
using StartUpRows = std::array<StartUp, kLevelCount>;
using PointRows = std::array<Point, kLevelCount>;
using EntryRows = std::array<ToolEntries, kLevelCount>;
using PumpRows = std::array<PumpStage, kLevelCount>;
using RefillRows = std::array<RefillStage, kLevelCount>;
using MonitorRows = std::array<Monitor, kLevelCount>;
using PlacementRows = std::array<Placements, kLevelCount>;
using EndRows = std::array<LevelEnd, kLevelCount>;
using LayoutRows = std::array<SceneLayout, kLevelCount>;

[[nodiscard]] const SceneRows& scene_rows();
[[nodiscard]] const StartUpRows& start_up_rows();
[[nodiscard]] const PointRows& trash_landing_rows();
[[nodiscard]] const EntryRows& tool_entry_rows();
[[nodiscard]] const PumpRows& pump_rows();
[[nodiscard]] const RefillRows& refill_rows();
[[nodiscard]] const MonitorRows& monitor_rows();
[[nodiscard]] const PlacementRows& placement_rows();
[[nodiscard]] const EndRows& end_rows();
[[nodiscard]] const LayoutRows& layout_rows();

}  // namespace game
