#include "game/menus/main_menu.hpp"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/buttons.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::TapButton;
using platform::UIButton;

class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() : game_({.scene = 0}) { game_.step(2); }

  game::MainMenu& menu() { return *game_.behaviour<game::MainMenu>("Menu"); }
  bool controls_enabled() {
    return game_.object("Play").get<TapButton>().enabled() &&
           game_.object("Rate").get<TapButton>().enabled() &&
           game_.object("PrivacyPolicies").get<UIButton>().interactable();
  }
  void back_key() {
    game_.key_down();
    game_.step();
    game_.key_up();
    game_.step();
  }

  test::GameHarness game_;
};

TEST_F(MainMenuTest, StartsIdleWithMusicAndControls) {
  EXPECT_TRUE(menu().check);
  EXPECT_TRUE(controls_enabled());
  EXPECT_TRUE(game_.object("bgS").get<platform::AudioSource>().is_playing());
}

TEST_F(MainMenuTest, BackKeyTwiceRaisesTheExitDialogOnce) {
  back_key();
  EXPECT_FALSE(menu().check);
  EXPECT_FALSE(controls_enabled());
  back_key();  // ignored while the dialog is up
  game_.run_for(2);
  EXPECT_NEAR(game_.object("pop").position().x, 0.7f, 1e-3);

  game_.tap("No");
  EXPECT_TRUE(menu().check);
  EXPECT_TRUE(controls_enabled());
  game_.run_for(2);
  EXPECT_NEAR(game_.object("pop").position().x, 10.6f, 1e-3);
}

TEST_F(MainMenuTest, ButtonsBehindTheExitDialogLookInactive) {
  const auto shade = [this](const char* button) {
    return game_.object(button).get<platform::Sprite>().color;
  };
  for (const char* button : {"Play", "Rate"}) EXPECT_EQ(shade(button), platform::Color::white());
  back_key();
  for (const char* button : {"Play", "Rate"}) {
    EXPECT_LT(shade(button).r, 1.0f) << button << " is not dimmed";
    EXPECT_LT(shade(button).a, 1.0f) << button << " is not faded";
  }
  game_.run_for(2);
  game_.tap("No");
  game_.step();
  for (const char* button : {"Play", "Rate"}) EXPECT_EQ(shade(button), platform::Color::white());
}

TEST_F(MainMenuTest, YesEndsTheApplication) {
  back_key();
  game_.run_for(2);
  game_.tap("Yes");
  EXPECT_TRUE(game_.engine().display().quit_requested());
}

TEST_F(MainMenuTest, BackKeyIsIgnoredWhileThePolicyIsOpen) {
  game_.tap("PrivacyPolicies");
  EXPECT_TRUE(game_.object("Policy").active_self());
  EXPECT_TRUE(game_.object("CloseBtns").active_self());
  back_key();
  game_.run_for(2);
  EXPECT_NEAR(game_.object("pop").position().x, 10.6f, 1e-3);

  game_.tap("CloseBtns");
  EXPECT_FALSE(game_.object("Policy").active_self());
  back_key();
  EXPECT_FALSE(menu().check);
}

TEST_F(MainMenuTest, TitleStartsMovingOneSecondAfterTheButtons) {
  const float title_y = game_.object("Title").position().y;
  game_.run_for(0.9);
  EXPECT_FLOAT_EQ(game_.object("Title").position().y, title_y);
  EXPECT_NE(game_.object("Play").position().y, -5.2f);
  game_.run_for(0.3);
  EXPECT_LT(game_.object("Title").position().y, title_y);
}

TEST_F(MainMenuTest, PlayGoesToTheLevelSelection) {
  game_.run_for(2);
  game_.tap("Play");
  EXPECT_EQ(game_.engine().scene(), 1);
}

TEST_F(MainMenuTest, RateOpensTheStorePage) {
  game_.run_for(2);
  game_.tap("Rate");
  EXPECT_TRUE(
      game_.logged("Open link: https://play.google.com/store/apps/details?id=com.tidewell.game"));
}

TEST_F(MainMenuTest, ReturningKeepsOneMusicObjectPlaying) {
  game_.run_for(3);
  game_.engine().load_scene_now(1);
  game_.step(2);
  game_.engine().load_scene_now(0);
  game_.step(3);
  int copies = 0;
  game_.engine().for_each_object([&](platform::GameObject& o) { copies += o.name() == "bgS"; });
  EXPECT_EQ(copies, 1);
  auto& music = game_.object("bgS").get<platform::AudioSource>();
  EXPECT_TRUE(music.is_playing());
}

}  // namespace
