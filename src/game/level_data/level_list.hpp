#pragma once

#include <array>

namespace game {

struct LevelData;

// Every level's values, each written in its own file (level_01.cpp ...).
LevelData level_01();
LevelData level_02();
LevelData level_03();
LevelData level_04();
LevelData level_05();
LevelData level_06();
LevelData level_07();
LevelData level_08();
LevelData level_09();
LevelData level_10();

/// The levels in the order the child plays them: the one list that the number
/// of levels, their scenes, lock keys, controller classes and selection
/// buttons are counted from.
inline constexpr std::array kLevelFiles = {&level_01, &level_02, &level_03, &level_04, &level_05,
                                           &level_06, &level_07, &level_08, &level_09, &level_10};
inline constexpr int kLevelCount = static_cast<int>(kLevelFiles.size());

}  // namespace game
