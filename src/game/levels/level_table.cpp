/*
 * Joins the separate per-concern tables into one LevelData row per level. The rows are built on
 * the first call of level_data and shared by reference afterwards, so callers read the same
 * constant data.
 */
#include "game/levels/level_table.hpp"

#include <cstddef>

#include "game/levels/level_classes.hpp"

namespace game {

namespace {
// The one level whose replacement stage writes its counters to the log.
constexpr int kLevelLoggingReleases = 1;

std::array<LevelData, kLevelCount> assemble() {
  std::array<LevelData, kLevelCount> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    LevelData& row = rows.at(i);
    row.level = static_cast<int>(i) + 1;
    row.scene = scene_rows().at(i);
    // The controller name and, below, replace_count are filled in after the scene row is copied,
    // as the copy would overwrite them.
    row.scene.controller = level_classes().at(i).name;
    row.start_up = start_up_rows().at(i);
    row.trash_landing = trash_landing_rows().at(i);
    row.entries = tool_entry_rows().at(i);
    row.pump = pump_rows().at(i);
    row.refill = refill_rows().at(i);
    row.logs_release_count = row.level == kLevelLoggingReleases;
    row.monitor = monitor_rows().at(i);
    row.placements = placement_rows().at(i);
    row.scene.replace_count = static_cast<int>(row.placements.schedule.size());
    row.end = end_rows().at(i);
    row.layout = layout_rows().at(i);
  }
  return rows;
}
}  // namespace

const LevelData& level_data(int level) {
  static const std::array<LevelData, kLevelCount> rows = assemble();
  // Level 1 is index 0; a number outside the table makes at() throw.
  return rows.at(static_cast<std::size_t>(level - 1));
}

}  // namespace game
