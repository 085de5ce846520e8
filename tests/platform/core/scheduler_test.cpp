/*
 * Checks when delayed invocations and coroutine routines run, measured in engine frames. Each test
 * requests work on a probe, advances the engine, then compares the journal, whose entries read
 * "<object>:<what>", with the expected order. The routine tests share one Stepper, made on first
 * use, whose coroutines note their steps, often with the frame number. Where work should have
 * ended, the scheduler's own counts are checked too, since a silent journal alone would not show
 * that nothing is left waiting.
 */
#include "platform/core/scheduler.hpp"

#include <gtest/gtest.h>

#include "platform/core/object.hpp"
#include "platform/tween/tweens.hpp"
#include "support/engine_harness.hpp"
#include "support/probe_behaviour.hpp"

namespace {

using platform::GameObject;
using platform::Routine;

constexpr double kStep = 1.0 / 60.0;

class SchedulerTest : public testing::Test {
 protected:
  GameObject& probed(const std::string& name) {
    GameObject& o = harness.engine().create_object(name);
    test::add_quiet_probe(o, journal);
    return o;
  }
  // Only for an object that still has its probe, since the result of find is dereferenced at once.
  test::Probe& probe(GameObject& o) { return *o.find<test::Probe>(); }

  test::EngineHarness harness;
  test::Journal journal;
};

TEST_F(SchedulerTest, InvocationsRunByDueTimeThenByRequestOrder) {
  GameObject& a = probed("A");
  GameObject& b = probed("B");
  GameObject& c = probed("C");
  probe(a).invoke("Ping", 0.5);
  probe(b).invoke("Ping", 0.2);
  probe(c).invoke("Ping", 0.5);
  // At 0.4 s only B's request (0.2 s) is due. The next run reaches 0.6 s and passes 0.5 s, where A
  // and C fall due together and A goes first because it asked first.
  harness.run_for(0.4);
  EXPECT_EQ(journal, (test::Journal{"B:Ping"}));
  harness.run_for(0.2);
  EXPECT_EQ(journal, (test::Journal{"B:Ping", "A:Ping", "C:Ping"}));
}

TEST_F(SchedulerTest, InvocationIsForgottenWhenItsBehaviourOrObjectGoes) {
  GameObject& a = probed("A");
  GameObject& b = probed("B");
  probe(a).invoke("Ping", 0.1);
  probe(b).invoke("Ping", 0.1);
  a.remove(probe(a));
  harness.engine().destroy(b);
  harness.run_for(0.5);
  // Counts only the Ping entries, so anything else the probes note while being taken away does not
  // matter.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A:Ping"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "B:Ping"), 0);
  EXPECT_EQ(harness.engine().scheduler().pending_invocations(), 0u);
}

/// Routines written the way game behaviours write them, each noting its steps.
class Stepper : public test::Probe {
 public:
  using Probe::Probe;

  Routine waits_game_seconds(double s) {
    note("begin");
    co_await platform::wait_seconds(s);
    note("after game wait at " + std::to_string(engine().time().frame));
  }
  Routine waits_real_seconds(double s) {
    co_await platform::wait_real_seconds(s);
    note("after real wait at " + std::to_string(engine().time().frame));
  }
  Routine waits_next_frame() {
    note("frame " + std::to_string(engine().time().frame));
    co_await platform::next_frame();
    note("frame " + std::to_string(engine().time().frame));
  }
  Routine waits_end_of_frame() {
    co_await platform::end_of_frame();
    note("end of frame " + std::to_string(engine().time().frame));
  }
  Routine ticks_forever() {
    for (;;) {
      co_await platform::next_frame();
      note("tick");
    }
  }
  // The stop covers the routine that calls it. A coroutine can only be left at a suspension point,
  // so the step under way still runs to its next co_await, and the last note must never appear.
  Routine stops_everything() {
    co_await platform::next_frame();
    stop_all_routines();
    note("finishes its step");
    co_await platform::next_frame();
    note("resumed after stop");
  }
  // The inner routine runs inside the start_routine call, so its first note falls between "outer
  // 1" and "outer 2".
  Routine starts_another() {
    note("outer 1");
    start_routine(waits_next_frame());
    note("outer 2");
    co_await platform::next_frame();
    note("outer 3");
  }
};

class RoutineTest : public SchedulerTest {
 protected:
  // Makes the object "R" on the first call and returns the same behaviour afterwards. The journal
  // is cleared at that moment, so call it before noting anything a test wants to keep.
  Stepper& stepper() {
    if (stepper_ == nullptr) {
      stepper_ = &harness.engine().create_object("R").add<Stepper>(journal);
      stepper_->record_lifecycle = false;
      journal.clear();
    }
    return *stepper_;
  }

 private:
  Stepper* stepper_ = nullptr;
};

TEST_F(RoutineTest, GameSecondsResumeInTheFrameThatReachesThem) {
  stepper().start_routine(stepper().waits_game_seconds(0.5));
  EXPECT_EQ(journal, (test::Journal{"R:begin"}));  // runs at once up to its first wait
  harness.run_for(1.0);
  // 0.5 s at 60 frames a second is 30 frames. The run goes on to 1.0 s to show that the routine
  // resumes just once.
  EXPECT_EQ(journal, (test::Journal{"R:begin", "R:after game wait at 30"}));
}

TEST_F(RoutineTest, RealSecondsFollowTheRealClock) {
  // Each frame adds 2/60 s of real time, so 0.5 s is reached in frame 15. The 20 frames make only
  // 0.33 s of game time, so a wait on the game clock would not end here at all.
  stepper().start_routine(stepper().waits_real_seconds(0.5));
  // Real time runs twice as fast as game time here (a slowed-down game).
  for (int i = 0; i < 20; ++i) harness.engine().step(kStep, 2 * kStep);
  EXPECT_EQ(journal, (test::Journal{"R:after real wait at 15"}));
}

TEST_F(RoutineTest, NextFrameResumesOneFrameLater) {
  harness.step(3);
  stepper().start_routine(stepper().waits_next_frame());
  harness.step(2);
  EXPECT_EQ(journal, (test::Journal{"R:frame 3", "R:frame 4"}));
}

TEST_F(RoutineTest, EndOfFrameRunsInTheSameFrameAfterTweens) {
  GameObject& mover = harness.engine().create_object("Mover");
  // With no duration the tween finishes in its first step, so its Ping message and the
  // end-of-frame routine fall in the same frame and their order can be compared.
  harness.engine().tweens().start(
      mover, {.kind = platform::TweenKind::Move,
              .x = 1.0f,
              .duration = 0.0f,
              .then = platform::TweenMessage{"Ping", stepper().object().id()}});
  stepper().start_routine(stepper().waits_end_of_frame());
  harness.step();
  EXPECT_EQ(journal, (test::Journal{"R:Ping", "R:end of frame 1"}));
}

TEST_F(RoutineTest, StopAllFromOutsideEndsEveryRoutineOfTheBehaviour) {
  stepper().start_routine(stepper().ticks_forever());
  stepper().start_routine(stepper().ticks_forever());
  harness.step();
  EXPECT_EQ(journal.size(), 2u);
  stepper().stop_all_routines();
  harness.step(3);
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_EQ(harness.engine().scheduler().routine_count(), 0u);
}

TEST_F(RoutineTest, StopAllFromInsideFinishesTheStepAndNeverResumes) {
  stepper().start_routine(stepper().ticks_forever());
  stepper().start_routine(stepper().stops_everything());
  harness.step(4);
  // The ticker's first tick comes before the stopper runs in the same frame.
  EXPECT_EQ(journal, (test::Journal{"R:tick", "R:finishes its step"}));
  EXPECT_EQ(harness.engine().scheduler().routine_count(), 0u);
}

TEST_F(RoutineTest, RoutineStartingAnotherRunsItAtOnceUpToItsFirstWait) {
  harness.step();
  stepper().start_routine(stepper().starts_another());
  harness.step(2);
  // The outer routine resumes before the inner one, although the inner one reached its wait first:
  // the order is that of starting.
  EXPECT_EQ(journal,
            (test::Journal{"R:outer 1", "R:frame 1", "R:outer 2", "R:outer 3", "R:frame 2"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirBehaviour) {
  stepper().start_routine(stepper().ticks_forever());
  harness.step();
  // The fixture's pointer is not reset by the removal, so from here on the test looks only at the
  // journal and the scheduler, not at stepper().
  stepper().object().remove(stepper());
  harness.step(3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "R:tick"), 1);
  EXPECT_EQ(harness.engine().scheduler().routine_count(), 0u);
}

}  // namespace
