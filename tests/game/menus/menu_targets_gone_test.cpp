// The menus name other objects of their scenes in fields: when one of them
// is destroyed, the menu goes on without it and says once what is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/state/game_manager.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/buttons.hpp"
#include "support/game_harness.hpp"

namespace {

long count_lines(const test::GameHarness& game, const std::string& line) {
  return std::count(game.log_lines().begin(), game.log_lines().end(), line);
}

TEST(MenuTargetsGone, PolicyControlsWorkWithoutThePanel) {
  test::GameHarness game({.scene = 0});
  game.step(2);
  game.engine().destroy(game.object("Policy"));
  game.step();

  game.tap("PrivacyPolicies");
  EXPECT_TRUE(game.object("CloseBtns").active_self());
  EXPECT_FALSE(game.object("Play").get<platform::TapButton>().enabled());
  game.tap("CloseBtns");
  EXPECT_FALSE(game.object("CloseBtns").active_self());
  EXPECT_TRUE(game.object("Play").get<platform::TapButton>().enabled());
  EXPECT_EQ(count_lines(game, "MainMenu on 'Menu': the target of field 'Policy' is gone"), 1);
}

TEST(MenuTargetsGone, LoadingScreenWithoutItsSliderWaitsWithoutCrashing) {
  test::GameHarness game({.scene = 2});
  game.state().SelectionJ = 1;
  game.step();
  game.engine().destroy(game.object("LoadingBar"));
  game.run_for(5);
  EXPECT_EQ(game.engine().scene(), 2);
  EXPECT_EQ(count_lines(game, "Loading on 'Loader': the target of field 'slider' is gone"), 1);
}

}  // namespace
