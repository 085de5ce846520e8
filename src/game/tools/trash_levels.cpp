/*
 * Joins three sources into one row per level: the level table, the level classes and the bin
 * geometry kept here. The joined array is built on first use, and both lookups search it from
 * level 1 upwards. They return pointers into that static array, so a caller may keep the result
 * but must check it for null.
 */
#include "game/tools/trash_levels.hpp"

#include <cstddef>

#include "game/levels/level_classes.hpp"
#include "game/levels/level_table.hpp"

namespace game {

namespace {

/// The trash behaviour's own values of a level.
struct TrashRow {
  const char* tag;
  Point2 arrow;
  OpenRect bin;
  Point2 landing;
  int landed_sorting_order;
};

// clang-format off
const std::array<TrashRow, kLevelCount> kTrashRows{{
  // tag        arrow            x-min  x-max  y-min  y-max   landing          order
  {"trash",   {0.11f, -0.5f},  {-0.75f, 0.79f, -1.97f, -0.25f}, {0.02f, 0.96f},   14},
  {"trash2",  {1.93f, -1.05f}, {1.23f,  2.4f,  -2.55f, -0.92f}, {-0.02f, 0.86f},  16},
  {"trash3",  {1.52f, -1.64f}, {0.9f,   2.01f, -3.13f, -1.61f}, {-0.03f, 0.88f},  13},
  {"trash4",  {3.22f, -1.0f},  {2.44f,  3.86f, -2.73f, -1.04f}, {-0.03f, 0.88f},  13},
  {"trash5",  {-0.26f, -0.89f},{-0.85f, 0.33f, -2.12f, -0.75f}, {0.03f, 1.108f},  13},
  {"trash6",  {2.45f, -1.11f}, {1.77f,  2.92f, -2.4f,  -1.02f}, {0.02f, 1.05f},   13},
  {"trash7",  {-1.6f, -1.08f}, {-2.38f, -0.96f,-2.7f,  -0.63f}, {-0.008f, 0.98f}, 13},
  {"trash8",  {-2.5f, -0.95f}, {-3.33f, -1.89f,-2.16f, -0.44f}, {-0.01f, 0.91f},  13},
  {"trash9",  {0.2f, -0.54f},  {-0.48f, 0.88f, -1.86f, -0.2f},  {-0.02f, 1.04f},  13},
  {"trash10", {-1.5f, -0.8f},  {-2.25f, -0.7f, -2.2f,  -0.39f}, {0.06f, 0.92f},   13},
}};
// clang-format on

}  // namespace

const std::array<TrashLevel, kLevelCount>& trash_levels() {
  static const auto rows = rows_per_level<TrashLevel>([](const LevelData& data) {
    // Level 1 is index 0. The same index picks from kTrashRows and level_classes, so both must
    // stay in level order.
    const auto index = static_cast<std::size_t>(data.level - 1);
    const TrashRow& own = kTrashRows.at(index);
    const LevelClass& controller = level_classes().at(index);
    return TrashLevel{data.scene.trash_prefix,
                      data.scene.trash_count,
                      own.tag,
                      own.arrow,
                      own.bin,
                      own.landing,
                      own.landed_sorting_order,
                      controller.name,
                      controller.land};
  });
  return rows;
}

std::string trash_piece_name(const TrashLevel& level, int k) {
  // The prefix is a string_view, which has to become a string before the number can be appended.
  return std::string(level.prefix) + std::to_string(k);
}

const TrashLevel* trash_level_of_name(std::string_view name) {
  for (const TrashLevel& level : trash_levels()) {
    // Pieces are numbered from 1 with the count included: a count of 3 matches prefix1 to prefix3,
    // and prefix0 finds nothing.
    for (int k = 1; k <= level.count; ++k) {
      if (name == trash_piece_name(level, k)) return &level;
    }
  }
  return nullptr;
}

const TrashLevel* trash_level_of_tag(std::string_view tag) {
  for (const TrashLevel& level : trash_levels()) {
    // Comparing with a string_view compares the characters, not the pointer held in the row.
    if (tag == level.tag) return &level;
  }
  return nullptr;
}

}  // namespace game
