// Waits, delayed invocations and tween delays end in the first frame whose
// game time reaches their moment: rounding of a float duration (0.2f is
// 0.2000000030 s) or of the summed steps never costs a frame.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/scheduler.hpp"
#include "platform/tween/tweens.hpp"
#include "support/engine_harness.hpp"
#include "support/probe_behaviour.hpp"

namespace {

using platform::GameObject;

/// Notes the frame in which its wait ends.
class Waiter : public test::Probe {
 public:
  using Probe::Probe;
  platform::Routine waits(double seconds) {
    co_await platform::wait_seconds(seconds);
    note("resumed");
  }
};

struct Moment {
  int fps;
  float seconds;          ///< as game code writes its durations
  std::uint64_t frame;    ///< the first frame whose game time reaches it
  int frames_before = 0;  ///< frames run before the wait starts
};

void PrintTo(const Moment& m, std::ostream* out) {
  *out << m.seconds << " s at " << m.fps << " fps from frame " << m.frames_before;
}

class MomentTest : public testing::TestWithParam<Moment> {
 protected:
  MomentTest() : harness({.fps = GetParam().fps}) {}

  Waiter& waiter() {
    GameObject& o = harness.engine().create_object("W");
    Waiter& w = o.add<Waiter>(journal);
    w.record_lifecycle = false;
    harness.step(GetParam().frames_before);
    journal.clear();
    return w;
  }
  /// Steps until the journal gets its first line; the frame it came in.
  std::uint64_t frame_of_first_note() {
    const std::uint64_t last = GetParam().frame + 5;
    while (journal.empty() && harness.engine().time().frame < last) harness.step();
    return journal.empty() ? 0 : harness.engine().time().frame;
  }

  test::EngineHarness harness;
  test::Journal journal;
};

TEST_P(MomentTest, RoutineWaitEnds) {
  Waiter& w = waiter();
  w.start_routine(w.waits(GetParam().seconds));
  EXPECT_EQ(frame_of_first_note(), GetParam().frame);
}

TEST_P(MomentTest, DelayedInvocationRuns) {
  waiter().invoke("Ping", GetParam().seconds);
  EXPECT_EQ(frame_of_first_note(), GetParam().frame);
}

TEST_P(MomentTest, TweenDelayAndDurationEnd) {
  // Half the time in the delay, half in the motion: the completion comes
  // in the frame that reaches their sum.
  Waiter& w = waiter();
  const float half = GetParam().seconds / 2;
  harness.engine().tweens().start(w.object(),
                                  {.kind = platform::TweenKind::Move,
                                   .x = 1.0f,
                                   .duration = half,
                                   .delay = half,
                                   .then = platform::TweenMessage{"Ping", w.object().id()}});
  EXPECT_EQ(frame_of_first_note(), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, MomentTest,
    testing::Values(Moment{.fps = 60, .seconds = 0.2f, .frame = 12},
                    Moment{.fps = 100, .seconds = 0.2f, .frame = 20},
                    Moment{.fps = 60, .seconds = 0.3f, .frame = 18},
                    Moment{.fps = 60, .seconds = 0.7f, .frame = 42},
                    Moment{.fps = 1000, .seconds = 0.2f, .frame = 200},
                    // Between two frames: the later one.
                    Moment{.fps = 60, .seconds = 0.21f, .frame = 13},
                    // Late in a run the step sums carry more rounding.
                    Moment{.fps = 60, .seconds = 0.2f, .frame = 36012, .frames_before = 36000},
                    Moment{.fps = 60, .seconds = 59.9f, .frame = 3594}));

}  // namespace
