// A full-screen ad holds the game still, as a device pauses an app under an
// ad: the level's clock loses nothing to it, and the back key pressed on the
// ad does not reach the menu underneath.
#include <gtest/gtest.h>

#include <string>

#include "ad_play.hpp"
#include "game/menus/main_menu.hpp"
#include "game/state/scene_numbers.hpp"
#include "platform/core/object.hpp"
#include "platform/render/sprite.hpp"

namespace {

constexpr double kLongAdSeconds = 30;

class AdPausesTheGame : public test::AdPlay {
 protected:
  std::string clock_text() {
    return game_.object("MinuteText").get<platform::TextMesh>().text + ":" +
           game_.object("SecondText").get<platform::TextMesh>().text;
  }
  void back_key() {
    game_.key_down();
    game_.step();
    game_.key_up();
    game_.step();
  }
};

TEST_F(AdPausesTheGame, LevelClockShowsTheSameTimeAfterAThirtySecondAd) {
  ads_.settings().show_seconds = kLongAdSeconds;
  open_menu_initialised();
  game_.load(game::scene_of_level(1));
  game_.run_for(5.5);
  const std::string before = clock_text();
  manager().ShowRewardedAd({}, {});
  ASSERT_TRUE(ads_.cover().has_value());
  game_.run_for(kLongAdSeconds);
  EXPECT_EQ(clock_text(), before);
  game_.run_for(1);
  EXPECT_NE(clock_text(), before) << "the clock goes on after the ad";
}

TEST_F(AdPausesTheGame, BackKeyOnTheAdDoesNotRaiseTheMenusExitDialog) {
  open_menu_initialised();
  game_.run_for(2);
  manager().ShowInterstitial();
  game_.step();
  back_key();
  watch_ad();
  auto* menu = game_.behaviour<game::MainMenu>("Menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->check);
  EXPECT_NEAR(game_.object("pop").position().x, 10.6f, 1e-3);

  back_key();  // after the ad the key is the menu's again
  EXPECT_FALSE(menu->check);
}

}  // namespace
