#pragma once

#include <array>
#include <cstddef>

#include "game/level_data/level_data.hpp"
#include "game/level_data/level_list.hpp"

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

}  // namespace game
