// Where each level is played: its scene's backdrop draws the three pictures
// of the setting its design gives, and every one of those pictures is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "game/level_data/settings.hpp"
#include "platform/render/sprite.hpp"
#include "support/game_harness.hpp"

namespace {

struct LevelSetting {
  int level;
  std::string_view setting;
};

// Written out from the levels' design, not read from the level files.
constexpr LevelSetting kLevelSettings[] = {
    {1, "garden"}, {2, "seaside"}, {3, "park"},    {4, "rooftop"}, {5, "garden"},
    {6, "park"},   {7, "evening"}, {8, "rooftop"}, {9, "seaside"}, {10, "night"},
};

std::string image_of(test::GameHarness& game, const char* object) {
  return game.object(object).get<platform::Sprite>().image;
}

TEST(LevelSettings, EachSceneDrawsItsSettingsBackdrop) {
  for (const LevelSetting& lv : kLevelSettings) {
    SCOPED_TRACE("level " + std::to_string(lv.level));
    const game::Setting* setting = game::find_setting(lv.setting);
    ASSERT_NE(setting, nullptr) << lv.setting;
    test::GameHarness game({.scene = lv.level + 2});
    EXPECT_EQ(image_of(game, "Background"), setting->backdrop);
    EXPECT_EQ(image_of(game, "SkyAbove"), setting->sky_above);
    EXPECT_EQ(image_of(game, "DeckBelow"), setting->deck_below);
  }
}

TEST(LevelSettings, EverySettingsPicturesAreInTheContent) {
  for (const game::Setting& setting : game::kSettings) {
    for (const std::string_view picture :
         {setting.backdrop, setting.sky_above, setting.deck_below}) {
      EXPECT_TRUE(
          std::filesystem::is_regular_file(std::filesystem::path(POOL_CONTENT_DIR) / picture))
          << setting.name << ": " << picture;
    }
  }
}

}  // namespace
