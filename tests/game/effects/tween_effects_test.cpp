/*
 * Steps a small game frame by frame and compares an object's scale or rotation with values worked
 * out for chosen moments. Behaviours are added by name or, for the slide, by type, and their
 * tweens then run on the harness clock. The slide tests share one engine-wide done flag, so each
 * slide has to finish before the next begins.
 */
#include "game/effects/tween_effects.hpp"

#include <gtest/gtest.h>

#include "game/effects/slide_effect.hpp"
#include "platform/core/object.hpp"
#include "platform/tween/tweens.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::GameObject;
using platform::Vec3;

// An absolute tolerance, used for scale factors and degrees alike; checks made in mid-turn pass
// wider ones of their own.
constexpr float kNear = 2e-3f;

class TweenEffectTest : public testing::Test {
 protected:
  GameObject& make(const std::string& name) { return harness.engine().create_object(name); }
  /// Steps until `seconds` of the effect's tween have run (it begins in the first frame).
  void run_tween_for(double seconds) {
    harness.step();
    harness.run_for(seconds - harness.dt());
  }
  [[nodiscard]] bool tweening(const GameObject& object) {
    return !harness.engine().tweens().running(object).empty();
  }

  // At 20 frames a second a frame lasts 0.05 s, so the 0.1 s spans in the tests are two whole
  // frames.
  test::GameHarness harness{{.fps = 20}};
};

TEST_F(TweenEffectTest, ArrowBreathesItsWidthToNinetyEightHundredthsAndBack) {
  GameObject& arrow = make("Arrow");
  arrow.set_local_scale({1, 1.5f, 1});
  arrow.add_behaviour("ArrowEffect");
  // The samples fall 0.1, 0.2, 0.4 and 0.6 s into the tween: half way in, fully in, back out, and
  // in again, which shows that it repeats.
  run_tween_for(0.1);
  EXPECT_NEAR(arrow.local_scale().x, 0.99f, kNear);
  harness.run_for(0.1);
  EXPECT_NEAR(arrow.local_scale().x, 0.98f, kNear);
  harness.run_for(0.2);
  EXPECT_NEAR(arrow.local_scale().x, 1.0f, kNear);
  harness.run_for(0.2);
  EXPECT_NEAR(arrow.local_scale().x, 0.98f, kNear);
  EXPECT_EQ(arrow.local_scale().y, 1.5f);
  EXPECT_EQ(arrow.local_scale().z, 1.0f);
}

TEST_F(TweenEffectTest, RotationNudgesFiveDegreesThenTurnsSlowlyToMinusFifteenThousandAndRests) {
  GameObject& wheel = make("Wheel");
  wheel.set_rotation({0, 0, 10});
  wheel.add_behaviour("Rotation");
  run_tween_for(10);
  // The nudge takes the start from 10 to 15 degrees, and 10 s at 20 degrees a second then give 15
  // - 200 = -185. The angle is read unwrapped, so whole turns add up.
  EXPECT_NEAR(wheel.rotation().z, 15.0f - 10 * 20.0f, kNear);
  // The full way is 15015 degrees, or 750.75 s, of which 10 s have already run.
  const double whole_turn = (15.0 + 15000.0) / 20.0;
  harness.run_for(whole_turn - 10 + 1);  // a second spare for the clock's rounding over 750 s
  EXPECT_NEAR(wheel.rotation().z, -15000.0f, kNear);
  EXPECT_FALSE(tweening(wheel)) << "the long turn does not repeat";
}

TEST_F(TweenEffectTest, LoopRotateTurnsThreeTimesAndStartsAgainFromWhereItBegan) {
  GameObject& wheel = make("Wheel");
  wheel.add_behaviour("LoopRotate");
  run_tween_for(12);
  // Three turns are 1080 degrees in 24 s, or 45 a second, so 12 s give -540.
  EXPECT_NEAR(wheel.rotation().z, -540.0f, 0.05f);
  harness.run_for(12 + 6);  // past three turns (24 s) and a quarter of the next run
  // At 30 s the second run is 6 s old: -270 if it began again from 0, but -1350 if it had carried
  // on from -1080.
  EXPECT_NEAR(wheel.rotation().z, -270.0f, 0.05f);
  EXPECT_TRUE(tweening(wheel));
}

class SlideEffectTest : public TweenEffectTest {
 protected:
  /// Adds a SlideEffect the way a caller does and starts it with the values it stored.
  void slide(GameObject& object, float angle, float time, float speed, const char* axis) {
    auto& effect = object.add<game::SlideEffect>(angle, time, speed, axis);
    effect.start_routine(effect.slideEffect(effect.angle, effect.time, effect.speed, effect.axis));
  }
  // Returns a reference to the flag kept for the engine, not for one effect.
  bool& done() { return game::SlideEffect::isSlideEffectDone(harness.engine()); }
};

TEST_F(SlideEffectTest, TurnsTheNamedAxisAfterHalfASecondReportsDoneAndRemovesItself) {
  struct Case {
    const char* axis;
    Vec3 turned;
  };
  const Case cases[] = {{"x", {60, 0, 0}}, {"y", {0, 60, 0}}, {"z", {0, 0, 60}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    GameObject& door = make(std::string("Door") + c.axis);
    EXPECT_TRUE(done()) << "nothing is sliding";
    slide(door, 60, 1, 0, c.axis);
    EXPECT_FALSE(done());
    harness.run_for(0.5 - harness.dt());
    EXPECT_EQ(door.rotation(), Vec3{}) << "the turn waits half a second";
    harness.run_for(0.5);
    EXPECT_NEAR(door.rotation().x, c.turned.x / 2, 1.0f);
    EXPECT_NEAR(door.rotation().y, c.turned.y / 2, 1.0f);
    EXPECT_NEAR(door.rotation().z, c.turned.z / 2, 1.0f);
    harness.run_for(0.5);
    EXPECT_NEAR(door.rotation().x, c.turned.x, kNear);
    EXPECT_NEAR(door.rotation().y, c.turned.y, kNear);
    EXPECT_NEAR(door.rotation().z, c.turned.z, kNear);
    EXPECT_NE(door.find<game::SlideEffect>(), nullptr) << "it stays for its second";
    // The turn is already complete here; one more frame ends the stay and removes the effect.
    harness.step();
    EXPECT_TRUE(done());
    EXPECT_EQ(door.find<game::SlideEffect>(), nullptr);
  }
}

TEST_F(SlideEffectTest, WithASpeedTheTurnTakesDistanceOverSpeedAndTheEffectStillStaysItsTime) {
  GameObject& door = make("Door");
  slide(door, 90, 2, 180, "z");
  // 90 degrees at 180 a second take 0.5 s, which with the half-second wait ends at 1.0 s. The
  // effect itself stays until 0.5 + 2 = 2.5 s.
  harness.run_for(1.0);
  EXPECT_NEAR(door.rotation().z, 90.0f, kNear) << "half a second at 180 degrees a second";
  EXPECT_TRUE(done());
  EXPECT_NE(door.find<game::SlideEffect>(), nullptr);
  harness.run_for(1.5);
  EXPECT_EQ(door.find<game::SlideEffect>(), nullptr);
}

TEST_F(SlideEffectTest, ATurnAsLongAsTheWaitReportsDoneBeforeTheEffectGoes) {
  // With these lengths the turn and the wait end in the same frame.
  for (const float seconds : {1.4f, 1.5f, 2.0f, 3.0f}) {
    SCOPED_TRACE(seconds);
    GameObject& door = make("Door");
    slide(door, 45, seconds, 0, "z");
    // One frame beyond the wait and the turn, so a removal that came first and left the flag false
    // would show up here.
    harness.run_for(0.5 + seconds + harness.dt());
    EXPECT_EQ(door.find<game::SlideEffect>(), nullptr);
    EXPECT_TRUE(done());
    // The next pass makes another "Door", so the old one has to go first.
    harness.engine().destroy(door);
  }
}

}  // namespace
