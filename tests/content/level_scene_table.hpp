// What the level code expects of each level scene: object names and counts,
// where the bin comes to rest, where trash counts as dropped in, and the
// score that completes the level. Shared by the scene tests.
#pragma once

#include <cstddef>
#include <iterator>
#include <ostream>

#include "game/state/scene_numbers.hpp"
#include "platform/math/vec.hpp"

namespace test {

struct DropZone {
  float x_min, x_max, y_min, y_max;
  [[nodiscard]] bool contains(float x, float y) const {
    return x_min < x && x < x_max && y_min < y && y < y_max;
  }
};

struct LevelScene {
  int level;
  const char* trash_prefix;
  int trash_count;
  const char* trash_tag;
  const char* leaf_prefix;
  int leaf_count;
  int spot_count;
  const char* thing_prefix;
  int thing_count;
  const char* water;
  std::size_t bin_own_children;
  platform::Vec2 bin_target;
  DropZone drop_zone;  // where a piece of trash counts as dropped into the bin
  int completion_score;
};

// clang-format off
inline const LevelScene kLevelScenes[] = {
    {1,  "t",    7, "trash",   "P",  8, 2, "Ar", 17, "waterL", 1, {0.07f, -1.84f},  {-0.75f, 0.79f, -1.97f, -0.25f}, 370},
    {2,  "tt",   7, "trash2",  "PP", 7, 2, "Ar", 13, "WaterL", 1, {1.85f, -2.34f},  {1.23f, 2.4f, -2.55f, -0.92f}, 340},
    {3,  "tr",   6, "trash3",  "P",  6, 2, "Ar", 15, "WaterL", 1, {1.47f, -2.8f},   {0.9f, 2.01f, -3.13f, -1.61f}, 330},
    {4,  "ts",   8, "trash4",  "P",  6, 3, "Ar", 13, "WaterL", 2, {3.24f, -2.4f},   {2.44f, 3.86f, -2.73f, -1.04f}, 340},
    {5,  "tsh",  7, "trash5",  "P",  6, 3, "Ad", 12, "WaterL", 1, {-0.23f, -2.16f}, {-0.85f, 0.33f, -2.12f, -0.75f}, 310},
    {6,  "trsh", 8, "trash6",  "P",  6, 3, "Ad", 11, "WaterL", 1, {2.42f, -2.4f},   {1.77f, 2.92f, -2.4f, -1.02f}, 320},
    {7,  "bin",  8, "trash7",  "P",  6, 3, "Ad", 13, "WaterL", 1, {-1.65f, -2.4f},  {-2.38f, -0.96f, -2.7f, -0.63f}, 340},
    {8,  "b",    8, "trash8",  "P",  6, 3, "Ad", 19, "WaterL", 1, {-2.54f, -2.15f}, {-3.33f, -1.89f, -2.16f, -0.44f}, 400},
    {9,  "bs",   8, "trash9",  "P",  6, 3, "Ad", 13, "WaterL", 1, {0.25f, -1.75f},  {-0.48f, 0.88f, -1.86f, -0.2f}, 340},
    {10, "du",   8, "trash10", "P",  6, 3, "Ad", 11, "WaterL", 1, {-1.48f, -2.09f}, {-2.25f, -0.7f, -2.2f, -0.39f}, 310},
};
// clang-format on

// A level the game has and this table lacks would go untested.
static_assert(std::size(kLevelScenes) == game::kLevelCount, "one row per level of the game");

inline void PrintTo(const LevelScene& scene, std::ostream* out) {
  *out << "level " << scene.level;
}

}  // namespace test
