// The decorations of the menu scenes, on the real content: twinkles circle
// the loading screen's sun and the level selection's clouds drift.
#include <gtest/gtest.h>

#include "platform/core/object.hpp"
#include "platform/render/camera.hpp"
#include "support/game_harness.hpp"

namespace {

constexpr int kLevelSelectionScene = 1;
constexpr int kLoadingScene = 2;

// The twinkle starts straight above the sun at a distance r. A quarter turn clockwise brings it
// level with the sun and r to its right, so the starting height is the expected sideways distance.
TEST(MenuDecorationsTest, TwinklesCircleTheSplashsSunWhileThePoolFills) {
  test::GameHarness harness({.scene = kLoadingScene});
  platform::GameObject& twinkle = harness.object("SunSparkle1");
  const platform::Vec3 sun = harness.object("SunSparkles").position();
  const platform::Vec3 above = twinkle.position();
  ASSERT_NEAR(above.x, sun.x, 0.01f);
  // Two seconds for a quarter makes a full turn 8 s long.
  harness.run_for(2.0);  // a quarter turn, clockwise
  EXPECT_NEAR(twinkle.position().x, sun.x + (above.y - sun.y), 0.05f);
  EXPECT_NEAR(twinkle.position().y, sun.y, 0.05f);
}

TEST(MenuDecorationsTest, TheSelectionsCloudsDriftLeftAndThePassingOneComesRoundAgain) {
  test::GameHarness harness({.scene = kLevelSelectionScene});
  platform::GameObject& drifting = harness.object("DriftingCloud");
  platform::GameObject& passing = harness.object("PassingCloud");
  const float drifting_from = drifting.position().x;
  const float passing_from = passing.position().x;
  harness.run_for(5.0);
  // One unit in 5 s, a drift of 0.2 units a second.
  EXPECT_NEAR(drifting.position().x, drifting_from - 1.0f, 0.01f);
  EXPECT_LT(passing.position().x, passing_from);
  const float half_screen = harness.engine().camera().half_width();
  bool seen = false;
  // Samples the passing cloud once a second, so that a crossing of the visible sky is noticed at
  // some sample.
  for (int second = 0; second < 50; ++second) {
    harness.run_for(1.0);
    seen = seen || (passing.position().x > -half_screen && passing.position().x < half_screen);
    // It must come round again before it is more than 15.6 units left of its start; the 0.01
    // allows for rounding.
    EXPECT_GT(passing.position().x, passing_from - 15.6f - 0.01f);
  }
  EXPECT_TRUE(seen) << "the passing cloud crosses the visible sky";
}

}  // namespace
