#include "game/level_data/level_table.hpp"

#include <cstddef>
#include <string>

#include "game/level_data/level_list.hpp"

namespace game {

namespace {
// Each level file's values, with what is counted rather than written: the
// number of things put back is the length of the placement schedule.
std::array<LevelData, kLevelCount> read_level_files() {
  std::array<LevelData, kLevelCount> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    LevelData& row = rows.at(i);
    row = kLevelFiles.at(i)();
    row.scene.replace_count = static_cast<int>(row.placements.schedule.size());
  }
  return rows;
}
}  // namespace

const LevelData& level_data(int level) {
  static const std::array<LevelData, kLevelCount> rows = read_level_files();
  return rows.at(static_cast<std::size_t>(level - 1));
}

}  // namespace game
