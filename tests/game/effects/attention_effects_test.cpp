/*
 * Plays the arrow, button and scale-pulse effects on fresh objects and compares position, rotation
 * or scale with values worked out from the motion. Effects are attached by behaviour name; the
 * first harness step starts them and already moves them by one frame. The timed arrow and pulse
 * checks therefore take one dt off the run that follows, to land on the intended moment.
 */
#include "game/effects/attention_effects.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/object.hpp"
#include "platform/tween/tweens.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::GameObject;
using platform::Vec3;

constexpr float kNear = 2e-3f;

class AttentionEffectTest : public testing::Test {
 protected:
  GameObject& make(const std::string& name) { return harness.engine().create_object(name); }

  test::GameHarness harness;
};

TEST_F(AttentionEffectTest, DownArrowBobsToItsTargetAndBackWithEaseOutSine) {
  GameObject& arrow = make("Arrow");
  arrow.set_position({3, 4, -1});
  arrow.add_behaviour("DownArrowEffect");
  harness.step();  // start-up: the tween begins and takes its first step
  harness.run_for(0.25 - harness.dt());
  const float eased = std::sin(0.5f * std::numbers::pi_v<float> * 0.5f);
  EXPECT_NEAR(arrow.position().y, 4.0f - 0.2f * eased, kNear);
  harness.run_for(0.25);
  EXPECT_NEAR(arrow.position().x, 3.0f, kNear);
  EXPECT_NEAR(arrow.position().y, 3.8f, kNear);
  EXPECT_NEAR(arrow.position().z, 0.0f, kNear);
  harness.run_for(0.5);
  EXPECT_NEAR(arrow.position().y, 4.0f, kNear);
  EXPECT_NEAR(arrow.position().z, -1.0f, kNear);
  harness.run_for(0.5);
  EXPECT_NEAR(arrow.position().y, 3.8f, kNear);
}

TEST_F(AttentionEffectTest, LeftArrowBobsToTheRight) {
  GameObject& arrow = make("Arrow");
  arrow.set_position({-2, 1, -1});
  arrow.add_behaviour("LeftArrowEffect");
  harness.step();
  harness.run_for(0.5 - harness.dt());
  EXPECT_NEAR(arrow.position().x, -1.8f, kNear);
  EXPECT_NEAR(arrow.position().y, 1.0f, kNear);
}

TEST_F(AttentionEffectTest, ButtonTurnedTenDegreesTurnsToFifteenThenSwingsToMinusFive) {
  GameObject& button = make("Button");
  button.set_rotation({0, 0, 10});
  button.add_behaviour("ButtonEffect");
  harness.step();
  const float first = button.rotation().z;
  EXPECT_LE(first, 15.0f);
  EXPECT_GT(first, 14.0f);  // from 15, one frame towards -5 at 45 degrees a second
  float lowest = first;
  float highest = first;
  // 180 frames are 3 s, or 135 degrees of travel: more than three full swings of 40 degrees, so
  // both ends are met.
  for (int i = 0; i < 180; ++i) {
    harness.step();
    lowest = std::min(lowest, button.rotation().z);
    highest = std::max(highest, button.rotation().z);
  }
  // A frame turns 0.75 degrees, so the sampled extremes may fall that much short of an end. Past
  // an end, just the rounding tolerance is allowed.
  EXPECT_NEAR(lowest, -5.0f, 0.8f);
  EXPECT_NEAR(highest, 15.0f, 0.8f);
  EXPECT_GT(lowest, -5.0f - kNear);
  EXPECT_LT(highest, 15.0f + kNear);
}

// The tween belongs to the object, not to the behaviour that started it, so removing the behaviour
// does not end it.
TEST_F(AttentionEffectTest, RemovedPulseRunsOnUntilTheObjectsTweensStopOrAreReplaced) {
  GameObject& piece = make("Piece");
  piece.add_behaviour("ScaleBtnEffect");
  harness.run_for(0.1);
  piece.remove_behaviour("ScaleBtnEffect");
  harness.step();
  const float before = piece.local_scale().x;
  harness.run_for(0.2);
  EXPECT_NE(piece.local_scale().x, before);  // still pulsing

  harness.engine().tweens().start(
      piece, {.kind = platform::TweenKind::Scale, .x = 0.5f, .y = 0.5f, .duration = 0.1f});
  harness.run_for(0.5);
  EXPECT_NEAR(piece.local_scale().x, 0.5f, kNear);  // replaced, and stays put
  EXPECT_TRUE(harness.engine().tweens().running(piece).empty());

  GameObject& other = make("Other");
  other.add_behaviour("ScaleBtnEffect");
  harness.run_for(0.1);
  other.remove_behaviour("ScaleBtnEffect");
  harness.engine().tweens().stop_all(other);
  // Stopping leaves the scale wherever the pulse had brought it, so the later comparison can be
  // exact.
  const Vec3 held = other.local_scale();
  harness.run_for(0.3);
  EXPECT_EQ(other.local_scale(), held);
}

TEST_F(AttentionEffectTest, PulseGoesBetweenTheObjectsScaleAndOnePointOne) {
  GameObject& piece = make("Piece");
  piece.add_behaviour("ScaleBtnEffect");
  harness.step();
  harness.run_for(0.5 - harness.dt());
  EXPECT_NEAR(piece.local_scale().x, 1.1f, kNear);
  EXPECT_NEAR(piece.local_scale().y, 1.1f, kNear);
  EXPECT_EQ(piece.local_scale().z, 1.0f);
  harness.run_for(0.5);
  EXPECT_NEAR(piece.local_scale().x, 1.0f, kNear);
}

}  // namespace
