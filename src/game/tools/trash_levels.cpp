/*
 * Builds the table of trash rules from the level data on first use and finds rows in it by piece
 * name or by tag. Both searches return pointers into that static table, so callers may keep them
 * but must not delete them.
 */
#include "game/tools/trash_levels.hpp"

#include "game/level_data/level_table.hpp"

namespace game {

const std::array<TrashLevel, kLevelCount>& trash_levels() {
  static const auto rows = rows_per_level<TrashLevel>([](const LevelData& data) {
    const TrashRules& own = data.trash;
    return TrashLevel{.prefix = data.scene.trash_prefix,
                      .count = data.scene.trash_count,
                      .tag = own.tag,
                      .arrow = own.arrow,
                      .bin = own.drop,
                      .landing = own.enters_at,
                      .landed_sorting_order = own.landed_order,
                      .controller = data.scene.controller,
                      .land = data.controller.land};
  });
  return rows;
}

std::string trash_piece_name(const TrashLevel& level, int k) {
  return std::string(level.prefix) + std::to_string(k);
}

const TrashLevel* trash_level_of_name(std::string_view name) {
  for (const TrashLevel& level : trash_levels()) {
    for (int k = 1; k <= level.count; ++k) {
      // Whole names are compared, so with a count of 5 the prefix followed by 6 matches nothing.
      // If two levels share a name, the earlier row wins.
      if (name == trash_piece_name(level, k)) return &level;
    }
  }
  return nullptr;
}

const TrashLevel* trash_level_of_tag(std::string_view tag) {
  for (const TrashLevel& level : trash_levels()) {
    if (tag == level.tag) return &level;
  }
  return nullptr;
}

}  // namespace game
