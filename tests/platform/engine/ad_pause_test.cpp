// A full-screen ad pauses the game as a device pauses an app under an ad:
// game time, behaviours, routines, tweens and sound hold still, the pointer
// and the back key go to the ad alone, and everything resumes after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/simulated_ad_service.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/engine_config.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/time/game_time.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/buttons.hpp"
#include "support/fixtures.hpp"
#include "support/probe_behaviour.hpp"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;

/// Plays nothing; notes each pause and resume.
class PausingAudio final : public AudioBackend {
 public:
  void add_clip(const std::string&, platform::ClipSamples) override {}
  Voice play(const std::string&, bool) override { return -1; }
  void stop(Voice) override {}
  // Keeps the calls in order, so a test can demand exactly one pause and one resume, with no
  // repeats during the ad.
  void set_paused(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  [[nodiscard]] int sample_rate() const override { return 22050; }
  [[nodiscard]] bool audible() const override { return false; }
  void set_muted(bool /*muted*/) override {}
  [[nodiscard]] bool muted() const override { return false; }
  std::vector<std::string> calls;
};

/// A probe that also counts its routine's steps, one a game second.
class TickingProbe : public test::Probe {
 public:
  using test::Probe::Probe;
  // Never returns. It waits in game seconds, so the count must stand still while game time does.
  Routine tick() {
    for (;;) {
      co_await wait_seconds(1);
      ++ticks;
    }
  }
  int ticks = 0;
};

// Sets up one thing of each kind that an ad must hold still: a probe that notes its updates, a
// ticking routine, a running tween and a recording audio backend. Subject is also its own tap
// button, so a completed tap on it would show as "Subject:Ping".
class AdPauseTest : public testing::Test {
 protected:
  // The cast throws if the engine runs another ad service. It may use engine_ because members are
  // initialised in the order of their declaration, and ads_ is declared after it.
  AdPauseTest() : ads_(dynamic_cast<SimulatedAdService&>(engine_.ads())) {
    GameObject& subject = engine_.create_object("Subject");
    subject.add<Collider>();
    probe_ = &subject.add<TickingProbe>(journal_);
    probe_->record_updates = true;
    probe_->start_routine(probe_->tick());
    auto& tap = subject.add<TapButton>();
    tap.target = subject.id();
    tap.operation = "Ping";
    // The tween lasts 60 s, far longer than a test plays, so Mover is under way whenever its
    // position is compared.
    engine_.tweens().start(engine_.create_object("Mover"),
                           {.kind = TweenKind::Move, .x = 10, .duration = 60});
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine_.step(kFrame, kFrame);
  }
  /// Loads an interstitial and shows it; returns once it covers the game.
  void show_ad() {
    const AdHandle ad = ads_.create_interstitial("unit/1");
    ads_.load(ad, {});
    // The division is cut to a whole number, so one more frame makes sure that the loading time
    // has passed.
    frames(static_cast<int>(ads_.settings().load_seconds / kFrame) + 1);
    ads_.show(ad);
    // The ad covers the game from this frame on, so one of the ad's frames is already spent when
    // the helper returns.
    frames(1);
    ASSERT_TRUE(engine_.paused());
  }
  // Rounded, not cut: a quotient that comes out just below a whole number would otherwise lose a
  // frame, and the tests rely on the exact frame in which the ad ends.
  [[nodiscard]] int ad_frames() const {
    return static_cast<int>(std::lround(ads_.settings().show_seconds / kFrame));
  }
  // Fills in both a position and a key, so the same helper serves pointer and key events. The
  // position is taken through the camera, so that a press lands on Subject.
  void push(InputEvent::Kind kind) {
    const Vec3 at = engine_.camera().world_to_screen(engine_.find("Subject")->position());
    engine_.input().push({.kind = kind, .screen = {at.x, at.y}, .key = InputEvent::Key::Escape});
  }
  float mover_x() { return engine_.find("Mover")->position().x; }

  // Declared before the engine, which is given its address and so must be destroyed first.
  PausingAudio audio_;
  Engine engine_{{.content_dir = test::fixture_dir("scene_flow")},
                 {.audio = &audio_, .clip_length = {}}};
  SimulatedAdService& ads_;
  test::Journal journal_;
  TickingProbe* probe_ = nullptr;
};

TEST_F(AdPauseTest, GameHoldsStillForTheAdsTimeAndThenGoesOn) {
  show_ad();
  const double game_time = engine_.time().time;
  const float x = mover_x();
  const int ticks = probe_->ticks;
  journal_.clear();
  EXPECT_EQ(audio_.calls, (std::vector<std::string>{"pause"}));

  frames(ad_frames() - 1);  // the ad's first frame ran in show_ad
  EXPECT_TRUE(engine_.paused());
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // journal.
  EXPECT_TRUE(journal_.empty()) << journal_.front();
  EXPECT_EQ(engine_.time().time, game_time);
  EXPECT_EQ(engine_.time().delta, 0);
  EXPECT_EQ(mover_x(), x);
  EXPECT_EQ(probe_->ticks, ticks);

  // The first frame after the ad is an ordinary game frame: one update and one frame of game time,
  // with nothing caught up for the time the ad took.
  frames(1);
  EXPECT_FALSE(engine_.paused());
  EXPECT_EQ(audio_.calls, (std::vector<std::string>{"pause", "resume"}));
  EXPECT_EQ(journal_, (test::Journal{"Subject:update"}));
  EXPECT_NEAR(engine_.time().time, game_time + kFrame, 1e-9);
  EXPECT_GT(mover_x(), x);
  frames(static_cast<int>(1 / kFrame));
  EXPECT_EQ(probe_->ticks, ticks + 1) << "the routine goes on where it stood";
}

TEST_F(AdPauseTest, PointerAndBackKeyUnderTheAdReachOnlyTheAd) {
  show_ad();
  journal_.clear();
  push(InputEvent::Kind::PointerDown);
  push(InputEvent::Kind::KeyDown);
  frames(1);
  push(InputEvent::Kind::PointerUp);
  push(InputEvent::Kind::KeyUp);
  // Together with the two frames before, this runs two frames past the ad. Input that had merely
  // been held back would reach the game in them.
  frames(ad_frames());
  ASSERT_FALSE(engine_.paused());
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "Subject:down"), 0);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "Subject:Ping"), 0);
  EXPECT_FALSE(engine_.input().key_held(InputEvent::Key::Escape));
  // The release counts for nothing either, as the game never saw the key go down.
  EXPECT_FALSE(engine_.input().key_released_this_frame(InputEvent::Key::Escape));
}

TEST_F(AdPauseTest, PressHeldWhenTheAdCameEndsAfterItWithoutATap) {
  push(InputEvent::Kind::PointerDown);
  frames(1);
  show_ad();
  push(InputEvent::Kind::PointerUp);  // the finger lifts on the ad
  frames(ad_frames() - 1);
  journal_.clear();
  // The first game frame closes the press that began before the ad. Subject gets its "up" but no
  // "Ping", so the lift does not count as a tap.
  frames(1);
  EXPECT_EQ(journal_, (test::Journal{"Subject:up", "Subject:update"}));
  EXPECT_FALSE(engine_.input().pointer_held());
  frames(1);
  EXPECT_EQ(journal_, (test::Journal{"Subject:up", "Subject:update", "Subject:update"}))
      << "no drag after the press ended";
}

}  // namespace
}  // namespace platform
