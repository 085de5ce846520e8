/*
 * Drives the level selection scene and the loading scene through the game harness and checks where
 * each one leads. Scene 1 is opened with lock values already in the preferences, then its buttons,
 * the back key and the drifting cloud are tried. Scene 2 is loaded with a level number in
 * SelectionJ and stepped frame by frame until the level's own scene replaces it. SelectionJ links
 * the two: tapping an open level button sets it, and the loading screen picks the scene by it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/buttons.hpp"
#include "support/game_harness.hpp"

namespace {

// The frame in which the loading screen asks for the level: the slider
// needs 167 steps of 0.006 to be full, the next frame loads.
constexpr int kLoadingFrames = 168;

class SelectionTest : public ::testing::Test {
 protected:
  // The values go into the store before scene 1 is loaded, so the scene finds them when it starts.
  // An empty list adds no key at all, which stands for a fresh installation.
  void open(const std::vector<std::pair<std::string, int>>& keys) {
    for (const auto& [key, value] : keys) game_.prefs().set_int(key, value);
    game_.load(1);
    game_.step(2);
  }
  bool button_open(int level) {
    return game_.object("LevelButton" + std::to_string(level))
        .get<platform::UIButton>()
        .interactable();
  }
  bool lock_shown(int level) {
    return game_.object("LockImage" + std::to_string(level)).active_self();
  }

  test::GameHarness game_;
};

TEST_F(SelectionTest, FreshInstallationOpensOnlyLevelOne) {
  open({});
  EXPECT_TRUE(button_open(1));
  for (int level = 2; level <= 10; ++level) {
    EXPECT_FALSE(button_open(level)) << level;
    EXPECT_TRUE(lock_shown(level)) << level;
  }
}

// Level7Lock holds 2 here, so a key that exists with a value other than 1 must still leave its
// level locked.
TEST_F(SelectionTest, EachKeyOpensItsOwnLevelOnlyAtValueOne) {
  open({{"Level2Lock", 1}, {"Level6Lock", 1}, {"Level7Lock", 2}});
  for (int level = 2; level <= 10; ++level) {
    const bool expected = level == 2 || level == 6;
    EXPECT_EQ(button_open(level), expected) << level;
    EXPECT_EQ(lock_shown(level), !expected) << level;
  }
}

TEST_F(SelectionTest, ChoosingALevelGoesThroughTheLoadingScreen) {
  open({{"Level7Lock", 1}});
  game_.tap("LevelButton7");
  EXPECT_EQ(game_.state().SelectionJ, 7);
  EXPECT_EQ(game_.engine().scene(), 2);
  // Checks both sides of the limit: 166 steps of 0.006 give 0.996 and 167 give 1.002, so after 167
  // frames the slider is full but scene 2 is still there, and one more frame loads scene 9. A
  // level's scene number is its level plus two.
  game_.step(kLoadingFrames - 1);
  EXPECT_EQ(game_.engine().scene(), 2);
  game_.step();
  EXPECT_EQ(game_.engine().scene(), 9);
  EXPECT_TRUE(game_.logged("else"));
}

TEST_F(SelectionTest, LockedButtonsIgnoreTaps) {
  open({});
  game_.tap("LevelButton3");
  EXPECT_EQ(game_.engine().scene(), 1);
  EXPECT_EQ(game_.state().SelectionJ, 0);
}

TEST_F(SelectionTest, BackKeyReturnsToTheMenuOnRelease) {
  open({});
  // The key stays down for three frames to show that holding it does not leave the scene; only the
  // frame after the release does.
  game_.key_down();
  game_.step(3);
  EXPECT_EQ(game_.engine().scene(), 1);
  game_.key_up();
  game_.step();
  EXPECT_EQ(game_.engine().scene(), 0);
}

TEST_F(SelectionTest, TheBackButtonReturnsToTheMenu) {
  open({});
  game_.tap("BackButton");
  EXPECT_EQ(game_.engine().scene(), 0);
}

TEST_F(SelectionTest, TheDriftingCloudComesRoundAgain) {
  open({});
  platform::GameObject& cloud = game_.object("DriftingCloud");
  const float edge = game_.engine().camera().half_width();
  // The cloud drifts left for good unless it wraps: a minute takes it well
  // past the left edge more than once.
  float lowest = cloud.position().x;
  float highest = lowest;
  // The position is sampled once a second for 120 seconds. The two extremes must pass both edges,
  // and the last position may lie at most 2 units beyond an edge.
  for (int second = 0; second < 120; ++second) {
    game_.run_for(1);
    lowest = std::min(lowest, cloud.position().x);
    highest = std::max(highest, cloud.position().x);
  }
  EXPECT_LT(lowest, -edge) << "it never reached the left edge";
  EXPECT_GT(highest, edge) << "it never came back from the right";
  EXPECT_LT(std::abs(cloud.position().x), edge + 2) << "it went away for good";
}

struct LoadingCase {
  int level;
  int scene;
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter with it when a case
// fails.
void PrintTo(const LoadingCase& loading, std::ostream* out) {
  *out << "level " << loading.level << " in scene " << loading.scene;
}

class LoadingTest : public ::testing::TestWithParam<LoadingCase> {};

TEST_P(LoadingTest, LoadsTheChosenLevelOnce) {
  test::GameHarness game({.scene = -1});
  game.state().SelectionJ = GetParam().level;
  game.load(2);
  game.step(kLoadingFrames);
  EXPECT_EQ(game.engine().scene(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(FirstAndLast, LoadingTest,
                         ::testing::Values(LoadingCase{1, 3}, LoadingCase{10, 12}),
                         [](const auto& row) { return "Level" + std::to_string(row.param.level); });

// Levels start at 1, so 0 names none. The ten extra frames show that the load is not merely late.
TEST(LoadingScreen, ChoosesNothingForALevelOutOfRange) {
  test::GameHarness game({.scene = -1});
  game.state().SelectionJ = 0;
  game.load(2);
  game.step(kLoadingFrames + 10);
  EXPECT_EQ(game.engine().scene(), 2);
}

}  // namespace
