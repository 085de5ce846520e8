#include "game/tools/trash_levels.hpp"

#include "game/levels/levels.hpp"
#include "platform/core/engine.hpp"

namespace game {

namespace {

// Finds the controller behaviour on the controller object and hands it the
// piece; a scene without it logs the fault through the engine's stand-in.
template <class Level, void (Level::*Move)(platform::GameObject&)>
void land_with(platform::GameObject& controller, platform::GameObject& piece) {
  if (Level* level = controller.find<Level>()) {
    (level->*Move)(piece);
  } else {
    controller.engine().report_missing(controller.name() + ": level controller behaviour");
  }
}

// clang-format off
const std::array<TrashLevel, kTrashLevelCount> kTrashLevels{{
  // prefix count tag        arrow            x-min  x-max  y-min  y-max   landing          order controller
  {"t",    7, "trash",   {0.11f, -0.5f},  {-0.75f, 0.79f, -1.97f, -0.25f}, {0.02f, 0.96f},   14, "Level1",  land_with<Level1, &Level1::T1Move>},
  {"tt",   7, "trash2",  {1.93f, -1.05f}, {1.23f,  2.4f,  -2.55f, -0.92f}, {-0.02f, 0.86f},  16, "Level2",  land_with<Level2, &Level2::T2Move>},
  {"tr",   6, "trash3",  {1.52f, -1.64f}, {0.9f,   2.01f, -3.13f, -1.61f}, {-0.03f, 0.88f},  13, "Level3",  land_with<Level3, &Level3::T3Move>},
  {"ts",   8, "trash4",  {3.22f, -1.0f},  {2.44f,  3.86f, -2.73f, -1.04f}, {-0.03f, 0.88f},  13, "Level4",  land_with<Level4, &Level4::T4Move>},
  {"tsh",  7, "trash5",  {-0.26f, -0.89f},{-0.85f, 0.33f, -2.12f, -0.75f}, {0.03f, 1.108f},  13, "Level5",  land_with<Level5, &Level5::T5Move>},
  {"trsh", 8, "trash6",  {2.45f, -1.11f}, {1.77f,  2.92f, -2.4f,  -1.02f}, {0.02f, 1.05f},   13, "Level6",  land_with<Level6, &Level6::T6Move>},
  {"bin",  8, "trash7",  {-1.6f, -1.08f}, {-2.38f, -0.96f,-2.7f,  -0.63f}, {-0.008f, 0.98f}, 13, "Level7",  land_with<Level7, &Level7::T7Move>},
  {"b",    8, "trash8",  {-2.5f, -0.95f}, {-3.33f, -1.89f,-2.16f, -0.44f}, {-0.01f, 0.91f},  13, "Level8",  land_with<Level8, &Level8::T8Move>},
  {"bs",   8, "trash9",  {0.2f, -0.54f},  {-0.48f, 0.88f, -1.86f, -0.2f},  {-0.02f, 1.04f},  13, "Level9",  land_with<Level9, &Level9::T9Move>},
  {"du",   8, "trash10", {-1.5f, -0.8f},  {-2.25f, -0.7f, -2.2f,  -0.39f}, {0.06f, 0.92f},   13, "Level10", land_with<Level10, &Level10::T10Move>},
}};
// clang-format on

}  // namespace

const std::array<TrashLevel, kTrashLevelCount>& trash_levels() {
  return kTrashLevels;
}

std::string trash_piece_name(const TrashLevel& level, int k) {
  return level.prefix + std::to_string(k);
}

const TrashLevel* trash_level_of_name(std::string_view name) {
  for (const TrashLevel& level : kTrashLevels) {
    for (int k = 1; k <= level.count; ++k) {
      if (name == trash_piece_name(level, k)) return &level;
    }
  }
  return nullptr;
}

const TrashLevel* trash_level_of_tag(std::string_view tag) {
  for (const TrashLevel& level : kTrashLevels) {
    if (tag == level.tag) return &level;
  }
  return nullptr;
}

}  // namespace game
