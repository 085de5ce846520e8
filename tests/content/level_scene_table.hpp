// What each level is expected to be, written out by hand from its design and
// never taken from the level files: the second opinion the tests check the
// game against. A level's rows are all here, one in each table: its scene's
// object names and counts, where the bin comes to rest, where trash counts as
// dropped in and the score that completes the level; where each tool and the
// bin come in and leave to; where the stage buttons leave to; where the
// guidance arrow points; where a piece of trash lands in the bin.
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

struct Path {
  platform::Vec2 in;   ///< where the entry tween leaves it
  platform::Vec2 out;  ///< where the exit tween leaves it
};

struct ToolPaths {
  int level;
  Path bin, mop, net, vacuum, pump, pipe;
};

// clang-format off
inline constexpr ToolPaths kToolPaths[] = {
    // level  bin in, out                     mop in, out                      net in, out                       vacuum in, out                   pump in, out                        pipe in, out
    {1,  {{0.07f, -1.84f},  {6.4f, -2.14f}},  {{3.308f, 0.4135f}, {6.4f, -2.14f}},  {{3.308f, 0.4135f}, {6.4f, -2.14f}},  {{3.15f, 0.7f},   {6.4f, -2.14f}},  {{3.36f, 0.2f},    {7.37f, 0.35f}},   {{5.79f, -0.46f},   {8.08f, -0.49f}}},
    {2,  {{1.85f, -2.34f},  {6.4f, -2.14f}},  {{-3.37f, 0.4135f}, {6.4f, -2.14f}},  {{-2.91f, 1.1024f}, {6.4f, -2.14f}},  {{-3.37f, 0.7f},  {6.4f, -2.14f}},  {{-3.28f, -1.57f}, {-9.15f, -1.57f}}, {{-5.3f, -1.98f},   {-8.11f, -2.06f}}},
    {3,  {{1.47f, -2.8f},   {6.4f, -2.14f}},  {{-3.35f, 0.79f},   {6.4f, -2.14f}},  {{-2.57f, 0.71f},   {6.4f, -2.14f}},  {{-3.06f, 0.26f}, {6.4f, -2.14f}},  {{1.58f, -1.37f},  {-9.15f, -1.57f}}, {{3.11f, -1.8f},    {10.7f, -1.83f}}},
    {4,  {{3.24f, -2.4f},   {6.4f, -2.14f}},  {{3.77f, 0.68f},    {6.4f, -2.14f}},  {{3.14f, 0.52f},    {6.4f, -2.14f}},  {{2.57f, 0.12f},  {6.4f, -2.14f}},  {{2.9f, -1.21f},   {6.2f, -0.9f}},    {{4.8f, -1.91f},    {7.9f, -1.85f}}},
    {5,  {{-0.23f, -2.16f}, {6.4f, -2.14f}},  {{-4.02f, 0.68f},   {6.4f, -2.14f}},  {{-3.11f, 0.52f},   {6.4f, -2.14f}},  {{-3.21f, 0.12f}, {6.4f, -2.14f}},  {{-1.26f, -1.5f},  {-6.2f, -1.53f}},  {{-3.7f, -1.95f},   {7.9f, -1.85f}}},
    {6,  {{2.42f, -2.4f},   {6.4f, -2.4f}},   {{-3.76f, 0.34f},   {-6.08f, 0.34f}}, {{-3.13f, 0.52f},   {-7.6f, -0.78f}}, {{-3.0f, 0.12f},  {-6.2f, 0.12f}},  {{-1.26f, -1.5f},  {-6.48f, -1.75f}}, {{-3.32f, -1.603f}, {-8.01f, -1.54f}}},
    {7,  {{-1.65f, -2.4f},  {6.4f, -2.4f}},   {{3.33f, 0.46f},    {-6.08f, 0.34f}}, {{3.03f, 0.206f},   {-7.6f, -0.78f}}, {{2.92f, 0.12f},  {7.7f, 0.12f}},   {{0.46f, -1.02f},  {6.6f, -1.02f}},   {{2.7f, -1.32f},    {8.05f, -1.32f}}},
    {8,  {{-2.54f, -2.15f}, {-6.4f, -2.15f}}, {{3.07f, 0.46f},    {6.97f, 0.46f}},  {{3.03f, 0.6f},     {6.3f, 0.62f}},   {{2.95f, 0.47f},  {6.07f, 0.47f}},  {{-0.2f, -0.8f},   {6.6f, -0.8f}},    {{1.96f, -1.22f},   {8.15f, -1.7f}}},
    {9,  {{0.25f, -1.75f},  {5.9f, -1.75f}},  {{3.28f, 0.46f},    {6.97f, 0.46f}},  {{3.24f, 0.6f},     {6.3f, 0.62f}},   {{2.82f, 0.47f},  {6.04f, 0.47f}},  {{3.26f, -0.8f},   {6.3f, -0.7f}},    {{5.22f, -1.35f},   {8.2f, -1.32f}}},
    {10, {{-1.48f, -2.09f}, {5.6f, -2.09f}},  {{3.53f, 0.02f},    {6.8f, 0.02f}},   {{3.35f, 0.58f},    {6.3f, 0.62f}},   {{3.04f, -0.11f}, {6.35f, -0.11f}}, {{-0.34f, -1.28f}, {6.44f, -1.28f}},  {{-4.88f, -1.74f},  {-8.3f, -1.7f}}},
};
// clang-format on

static_assert(std::size(kToolPaths) == game::kLevelCount, "one row per level of the game");

inline void PrintTo(const ToolPaths& row, std::ostream* out) {
  *out << "level " << row.level;
}

struct StageButtonExits {
  int level;
  platform::Vec2 mop, net, vacuum;  ///< where "Btn1", "Btn2" and "Btn3" go once the mud is gone
};

inline constexpr platform::Vec2 kBtn1Left{-5.7f, 1.77f};
inline constexpr platform::Vec2 kBtn2Left{-5.47f, 0.76f};
inline constexpr platform::Vec2 kBtn3Left{-5.66f, -0.27f};

// clang-format off
inline constexpr StageButtonExits kStageButtonExits[] = {
    {1,  {-5.77f, 1.78f}, {-5.95f, 0.55f}, {-6.07f, -0.74f}},
    {2,  {5.63f, 1.75f},  {5.63f, 0.55f},  {6.07f, -0.63f}},
    {3,  {5.63f, 1.75f},  {5.63f, 0.55f},  {6.07f, -0.63f}},
    {4,  {-5.5f, 1.33f},  {5.63f, 0.19f},  {6.07f, -0.95f}},
    {5,  {5.5f, 1.95f},   {5.3f, 0.94f},   {5.48f, -0.07f}},
    {6,  {5.34f, 1.62f},  {5.43f, 0.58f},  {5.48f, -0.4f}},
    {7,  kBtn1Left,       kBtn2Left,       kBtn3Left},
    {8,  kBtn1Left,       kBtn2Left,       kBtn3Left},
    {9,  kBtn1Left,       kBtn2Left,       kBtn3Left},
    {10, kBtn1Left,       kBtn2Left,       kBtn3Left},
};
// clang-format on

static_assert(std::size(kStageButtonExits) == game::kLevelCount, "one row per level of the game");

inline void PrintTo(const StageButtonExits& row, std::ostream* out) {
  *out << "level " << row.level;
}

struct ArrowPoints {
  int level;
  platform::Vec2 trash;  ///< while a piece of the level's trash is held
  platform::Vec2 pump;   ///< when the pump has come in
  platform::Vec2 pipe;   ///< when the pipe has come in, and again when the pool is full
};

// clang-format off
inline constexpr ArrowPoints kArrowPoints[] = {
    {1,  {0.11f, -0.5f},   {3.6f, 1.95f},    {3.6f, 1.32f}},
    {2,  {1.93f, -1.05f},  {-3.4f, 0.03f},   {-3.54f, -0.58f}},
    {3,  {1.52f, -1.64f},  {1.83f, 0.16f},   {1.22f, -0.43f}},
    {4,  {3.22f, -1.0f},   {3.15f, 0.61f},   {2.9f, -0.6f}},
    {5,  {-0.26f, -0.89f}, {-1.49f, 0.059f}, {-1.84f, -0.69f}},
    {6,  {2.45f, -1.11f},  {-1.31f, -0.33f}, {-1.44f, -0.37f}},
    {7,  {-1.6f, -1.08f},  {0.64f, 0.42f},   {0.85f, -0.011f}},
    {8,  {-2.5f, -0.95f},  {0.72f, 0.288f},  {-0.1f, 0.24f}},
    {9,  {0.2f, -0.54f},   {3.44f, 0.6f},    {3.0f, -0.04f}},
    {10, {-1.5f, -0.8f},   {-0.1f, 0.2f},    {-2.5f, -0.48f}},
};
// clang-format on

static_assert(std::size(kArrowPoints) == game::kLevelCount, "one row per level of the game");

inline void PrintTo(const ArrowPoints& row, std::ostream* out) {
  *out << "level " << row.level;
}

struct TrashLanding {
  int level;
  platform::Vec2 landing;  ///< where the piece jumps to, local to "Basket"
  int landed_order;
  platform::Vec2 rest;  ///< where it comes to rest, local to "Basket"
};

// clang-format off
inline constexpr TrashLanding kTrashLandings[] = {
    {1,  {0.02f, 0.96f},   14, {-0.02f, -0.138f}},
    {2,  {-0.02f, 0.86f},  16, {-0.02f, -0.17f}},
    {3,  {-0.03f, 0.88f},  13, {-0.02f, -0.08f}},
    {4,  {-0.03f, 0.88f},  13, {-0.03f, -0.09f}},
    {5,  {0.03f, 1.108f},  13, {0.03f, -0.05f}},
    {6,  {0.02f, 1.05f},   13, {0.03f, -0.13f}},
    {7,  {-0.008f, 0.98f}, 13, {0.03f, -0.13f}},
    {8,  {-0.01f, 0.91f},  13, {0.03f, -0.13f}},
    {9,  {-0.02f, 1.04f},  13, {-0.02f, 0.0f}},
    {10, {0.06f, 0.92f},   13, {0.06f, -0.03f}},
};
// clang-format on

static_assert(std::size(kTrashLandings) == game::kLevelCount, "one row per level of the game");

inline void PrintTo(const TrashLanding& row, std::ostream* out) {
  *out << "level " << row.level;
}

}  // namespace test
