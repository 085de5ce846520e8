/*
 * Turns the general level table into replacement-stage rows, built once on the first call and
 * handed out by reference afterwards.
 */
#include "game/tools/replacement_levels.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/level_data/level_table.hpp"

namespace game {

const ReplacementLevel& replacement_level(int level) {
  static const auto rows = rows_per_level<ReplacementLevel>([](const LevelData& data) {
    return ReplacementLevel{data.level,
                            data.scene.replace_prefix,
                            data.scene.released,
                            data.scene.returned,
                            data.placements.schedule,
                            data.placements.after_last,
                            data.logs_release_count};
  });
  // Clamping comes before the cast, so a negative level reads row 0 instead of turning into a huge
  // index.
  return rows.at(static_cast<std::size_t>(std::clamp(level, 1, kLevelCount) - 1));
}

}  // namespace game
