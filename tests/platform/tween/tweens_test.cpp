/*
 * Runs tweens on game objects through a stepped engine and checks the resulting transforms, the
 * ids that remain running and the completion messages. Each test starts tweens by request,
 * advances a known amount of game time and compares positions with values worked out from
 * distance, duration or speed. Messages go to a probe that notes them in the fixture's journal,
 * which shows whether they were sent and how often. The loop tests run once for each looping mode.
 */
#include "platform/tween/tweens.hpp"

#include <gtest/gtest.h>

#include "platform/core/object.hpp"
#include "support/engine_harness.hpp"
#include "support/game_harness.hpp"
#include "support/probe_behaviour.hpp"

namespace {

using platform::Ease;
using platform::GameObject;
using platform::TweenKind;
using platform::TweenLoop;
using platform::TweenMessage;
using platform::TweenRequest;

// Allows for float rounding in values that should have arrived exactly, or that lie on a frame
// boundary.
constexpr float kNear = 1e-3f;

class TweensTest : public testing::Test {
 protected:
  platform::Tweens& tweens() { return harness.engine().tweens(); }
  GameObject& make(const std::string& name) { return harness.engine().create_object(name); }

  test::EngineHarness harness;
  test::Journal journal;
};

TEST_F(TweensTest, IdenticalRequestIsDroppedAndTheRunningOneGoesOn) {
  GameObject& o = make("Box");
  const TweenRequest move{.kind = TweenKind::Move, .x = 2.0f, .duration = 1.0f};
  const auto first = tweens().start(o, move);
  harness.run_for(0.5);
  // Getting the first id back is how the caller learns that the request was dropped.
  EXPECT_EQ(tweens().start(o, move), first);
  harness.run_for(0.25);
  // A restart would have measured from x = 1 and be at 1.5 now.
  EXPECT_NEAR(o.position().x, 1.5f, kNear);
  // Brings the total to 1.05 s, just past the 1 s duration, so the tween has ended without the
  // second request prolonging it.
  harness.run_for(0.3);
  EXPECT_NEAR(o.position().x, 2.0f, kNear);
  EXPECT_FALSE(tweens().is_running(first));
}

TEST_F(TweensTest, DifferentRequestReplacesTheRunningOneWhichSendsNothing) {
  GameObject& o = make("Box");
  test::add_quiet_probe(o, journal);
  const auto first = tweens().start(
      o,
      {.kind = TweenKind::Move, .x = 2.0f, .duration = 1.0f, .then = TweenMessage{"Ping", o.id()}});
  harness.run_for(0.5);
  // The kind is the same but the target and duration differ, so this takes over from about x = 1
  // and heads for -1.
  const auto second = tweens().start(o, {.kind = TweenKind::Move, .x = -1.0f, .duration = 0.5f});
  EXPECT_NE(first, second);
  EXPECT_FALSE(tweens().is_running(first));
  // Runs well past the first tween's original end at 1 s, so a message left over from it would
  // have reached the journal.
  harness.run_for(1.0);
  EXPECT_NEAR(o.position().x, -1.0f, kNear);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Box:Ping"), 0);
}

TEST_F(TweensTest, TweensOfOtherKindsRunSideBySide) {
  GameObject& o = make("Box");
  const auto move = tweens().start(o, {.kind = TweenKind::Move, .x = 1.0f, .duration = 1.0f});
  const auto turn = tweens().start(o, {.kind = TweenKind::Rotate, .z = 90.0f, .duration = 1.0f});
  // The ids are expected in the order the tweens were started.
  EXPECT_EQ(tweens().running(o), (std::vector{move, turn}));
}

TEST_F(TweensTest, PauseHoldsAndResumeGoesOnFromThere) {
  GameObject& o = make("Box");
  tweens().start(o, {.kind = TweenKind::Move, .x = 1.0f, .duration = 1.0f});
  harness.run_for(0.5);
  tweens().pause_all(o);
  const float held = o.position().x;
  harness.run_for(2.0);
  // Exact equality is right here: a paused tween must not write to the position at all, not even a
  // rounded copy of it.
  EXPECT_EQ(o.position().x, held);
  tweens().resume_all(o);
  harness.run_for(0.25);
  // Half a second before the pause and a quarter after it give 0.75; counting the 2 s pause would
  // have put the object at 1.
  EXPECT_NEAR(o.position().x, 0.75f, kNear);
}

TEST_F(TweensTest, EndingOneTweenLeavesTheOtherRunning) {
  GameObject& o = make("Box");
  const auto move = tweens().start(o, {.kind = TweenKind::Move, .x = 1.0f, .duration = 1.0f});
  const auto turn = tweens().start(o, {.kind = TweenKind::Rotate, .z = 90.0f, .duration = 1.0f});
  harness.run_for(0.5);
  tweens().end(move);
  // Read after the tween is ended, so the test asks that x stops changing, not where ending leaves
  // it.
  const float x = o.position().x;
  harness.run_for(0.25);
  EXPECT_EQ(o.position().x, x);
  EXPECT_TRUE(tweens().is_running(turn));
  // The turn has run 0.75 of its 1 s, and 0.75 * 90 is 67.5 degrees.
  EXPECT_NEAR(o.rotation().z, 67.5f, 0.1f);
}

TEST_F(TweensTest, StopAllEndsEveryTweenOfTheObjectOnly) {
  GameObject& a = make("A");
  GameObject& b = make("B");
  tweens().start(a, {.kind = TweenKind::Move, .x = 1.0f, .duration = 1.0f});
  // A second kind on the same object, since a second move would replace the first and leave just
  // one tween to stop.
  tweens().start(a, {.kind = TweenKind::Scale, .x = 2.0f, .duration = 1.0f});
  const auto other = tweens().start(b, {.kind = TweenKind::Move, .x = 1.0f, .duration = 1.0f});
  tweens().stop_all(a);
  EXPECT_TRUE(tweens().running(a).empty());
  EXPECT_TRUE(tweens().is_running(other));
}

struct LoopCase {
  const char* name;
  TweenLoop loop;
  // Both modes expect 0.5: Loop is halfway through its second pass and PingPong halfway back. This
  // value alone can't tell them apart, which the test at 1.75 s does.
  float x_at_one_and_a_half;  // a 1 s tween from 0 to 1, linear
};

void PrintTo(const LoopCase& loop, std::ostream* out) {
  *out << loop.name;
}

// Adds the parameter through the interface class because TweensTest already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class TweenLoopTest : public TweensTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, NeverCompletesNorSendsItsMessage) {
  GameObject& o = make("Box");
  test::add_quiet_probe(o, journal);
  const auto id = tweens().start(o, {.kind = TweenKind::Move,
                                     .x = 1.0f,
                                     .duration = 1.0f,
                                     .loop = GetParam().loop,
                                     .then = TweenMessage{"Ping", o.id()}});
  harness.run_for(1.5);
  // The tolerance leaves room for one frame, in which the object moves 1/60, about 0.017.
  EXPECT_NEAR(o.position().x, GetParam().x_at_one_and_a_half, 0.02f);
  // Ten more passes give an unwanted completion several chances to show itself.
  harness.run_for(10.0);
  EXPECT_TRUE(tweens().is_running(id));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Box:Ping"), 0);
}

TEST_P(TweenLoopTest, ZeroLengthLoopKeepsRunningWithoutMessage) {
  GameObject& o = make("Box");
  test::add_quiet_probe(o, journal);
  // A speed tween to where the object already is has no length at all.
  const auto id = tweens().start(o, {.kind = TweenKind::Move,
                                     .x = 0.0f,
                                     .speed = 2.0f,
                                     .loop = GetParam().loop,
                                     .then = TweenMessage{"Ping", o.id()}});
  harness.run_for(1.0);
  EXPECT_TRUE(tweens().is_running(id));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Box:Ping"), 0);
}

INSTANTIATE_TEST_SUITE_P(LoopKinds, TweenLoopTest,
                         testing::Values(LoopCase{"Loop", TweenLoop::Loop, 0.5f},
                                         LoopCase{"PingPong", TweenLoop::PingPong, 0.5f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TweensTest, PingPongComesBackAndLoopStartsOver) {
  GameObject& back = make("Back");
  GameObject& over = make("Over");
  tweens().start(
      back, {.kind = TweenKind::Move, .x = 1.0f, .duration = 1.0f, .loop = TweenLoop::PingPong});
  tweens().start(over,
                 {.kind = TweenKind::Move, .x = 1.0f, .duration = 1.0f, .loop = TweenLoop::Loop});
  harness.run_for(1.75);
  // After one full pass and 0.75 of another, the returning tween is at 1 - 0.75 = 0.25, while the
  // restarted one is at 0.75.
  EXPECT_NEAR(back.position().x, 0.25f, 0.02f);
  EXPECT_NEAR(over.position().x, 0.75f, 0.02f);
}

TEST_F(TweensTest, DelayHoldsTheObjectAndSpeedIsMeasuredWhenTheDelayEnds) {
  GameObject& o = make("Box");
  test::add_quiet_probe(o, journal);
  tweens().start(o, {.kind = TweenKind::Move,
                     .x = 3.0f,
                     .speed = 2.0f,
                     .delay = 0.5f,
                     .then = TweenMessage{"Ping", o.id()}});
  harness.run_for(0.25);
  EXPECT_EQ(o.position().x, 0.0f);
  o.set_position({1, 0, 0});  // moved during the delay: 2 units left at 2 units/s
  // Reaches 1 s in total: the delay ends at 0.5 s, then half a second at 2 units/s carries the
  // object from 1 to 2.
  harness.run_for(0.25 + 0.5);
  // One frame at this speed covers about 0.033, so the tolerance allows a single frame of
  // difference.
  EXPECT_NEAR(o.position().x, 2.0f, 0.05f);
  // Stops at 1.45 s, shortly before the arrival due at 1.5 s. Measuring the 3 units from the
  // original start would move the arrival to 2 s and fail the checks after the next run.
  harness.run_for(0.45);
  EXPECT_TRUE(journal.empty());
  harness.run_for(0.1);
  EXPECT_NEAR(o.position().x, 3.0f, kNear);
  EXPECT_EQ(journal, (test::Journal{"Box:Ping"}));
}

TEST_F(TweensTest, AxesNotNamedKeepTheirValue) {
  GameObject& o = make("Box");
  o.set_position({0, 5, -2});
  tweens().start(o, {.kind = TweenKind::Move, .x = 1.0f, .duration = 1.0f});
  harness.run_for(0.5);
  // Passes the current x back unchanged, so only y is disturbed. A tween that wrote all three axes
  // from its starting values would put y back to 5.
  o.set_position({o.position().x, 7, -2});  // something else moves y meanwhile
  harness.run_for(0.6);
  EXPECT_NEAR(o.position().x, 1.0f, kNear);
  EXPECT_EQ(o.position().y, 7.0f);
  EXPECT_EQ(o.position().z, -2.0f);
}

TEST_F(TweensTest, WorldAndLocalTargetsOfAChildOfAMovedScaledParent) {
  GameObject& parent = make("Parent");
  parent.set_position({1, 1, 0});
  parent.set_local_scale({2, 2, 1});
  GameObject& world_child = harness.engine().create_object("WorldChild", &parent);
  GameObject& local_child = harness.engine().create_object("LocalChild", &parent);
  tweens().start(world_child, {.kind = TweenKind::Move, .x = 3.0f, .duration = 0.5f});
  tweens().start(local_child,
                 {.kind = TweenKind::Move, .x = 3.0f, .local = true, .duration = 0.5f});
  harness.run_for(0.6);
  EXPECT_NEAR(world_child.position().x, 3.0f, kNear);
  // World x is the parent's 1 plus twice the local x, so world 3 means local 1.
  EXPECT_NEAR(world_child.local_position().x, 1.0f, kNear);
  EXPECT_NEAR(local_child.local_position().x, 3.0f, kNear);
  // The same sum the other way: local 3 gives 1 + 2 * 3 = 7 in the world.
  EXPECT_NEAR(local_child.position().x, 7.0f, kNear);
  // The y axis was not requested, so the child stays level with its parent at 1.
  EXPECT_NEAR(local_child.position().y, 1.0f, kNear);
}

TEST_F(TweensTest, RotationAndScaleReachTheirTargets) {
  GameObject& o = make("Box");
  o.set_local_scale({1, 1, 1});
  tweens().start(o, {.kind = TweenKind::Rotate, .z = -30.0f, .duration = 0.5f});
  tweens().start(o, {.kind = TweenKind::Scale, .x = 1.5f, .y = 0.5f, .duration = 0.5f});
  harness.run_for(0.6);
  // The angle must read back as -30, not as the equivalent 330.
  EXPECT_NEAR(o.rotation().z, -30.0f, kNear);
  EXPECT_NEAR(o.local_scale().x, 1.5f, kNear);
  EXPECT_NEAR(o.local_scale().y, 0.5f, kNear);
  // The z scale was left out of the request and so must be untouched, hence the exact comparison.
  EXPECT_EQ(o.local_scale().z, 1.0f);
}

TEST_F(TweensTest, CompletionCallsTheNamedOperationOfTheTargetOnce) {
  GameObject& mover = make("Mover");
  GameObject& target = make("Target");
  test::add_quiet_probe(target, journal);
  tweens().start(mover, {.kind = TweenKind::Move,
                         .x = 1.0f,
                         .duration = 0.5f,
                         .then = TweenMessage{"Ping", target.id()}});
  // Runs for four times the duration, so a message repeated after completion would add further
  // entries and break the comparison.
  harness.run_for(2.0);
  EXPECT_EQ(journal, (test::Journal{"Target:Ping"}));
}

TEST_F(TweensTest, CompletionForAGoneTargetSendsNothing) {
  GameObject& mover = make("Mover");
  GameObject& target = make("Target");
  test::add_quiet_probe(target, journal);
  tweens().start(mover, {.kind = TweenKind::Move,
                         .x = 1.0f,
                         .duration = 0.5f,
                         .then = TweenMessage{"Ping", target.id()}});
  // The message names its target by id, so the target can go while the tween is under way. The
  // mover must still arrive.
  harness.engine().destroy(target);
  harness.run_for(1.0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Target:Ping"), 0);
  EXPECT_NEAR(mover.position().x, 1.0f, kNear);
}

TEST_F(TweensTest, TweenOfARemovedObjectEnds) {
  GameObject& o = make("Box");
  const auto id = tweens().start(o, {.kind = TweenKind::Move, .x = 1.0f, .duration = 1.0f});
  harness.engine().destroy(o);
  // From the destroy call on, the object reference must not be used; the id is still good for
  // asking. The step lets a removal carried out during the frame take effect first.
  harness.step();
  EXPECT_FALSE(tweens().is_running(id));
}

}  // namespace
