#pragma once

#include "game/level_data/level_list.hpp"

namespace game {

/// The game's scenes by number: every scene change loads one of these.
inline constexpr int kMainMenuScene = 0;
inline constexpr int kLevelSelectionScene = 1;
inline constexpr int kLoadingScene = 2;
/// Level L (1 to kLevelCount) is scene L + 2.
inline constexpr int kFirstLevelScene = 3;
/// Shown in place of a scene that cannot be loaded during play (under
/// content/scenes, loaded by name).
inline constexpr const char* kFaultSceneFile = "scene_fault.json";

[[nodiscard]] constexpr int scene_of_level(int level) {
  return kFirstLevelScene + level - 1;
}

}  // namespace game
