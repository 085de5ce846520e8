// What waits outside the layout region stays out of sight on screens that
// show more than it, and is left alone while a tween or a finger moves it.
#include "platform/layout/keep_off_screen.hpp"

#include <gtest/gtest.h>

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/tween/tweens.hpp"
#include "support/engine_harness.hpp"
#include "support/fixtures.hpp"
#include "support/follow_pointer.hpp"

namespace {

constexpr int kParkedScene = 1;

class KeepOffScreenTest : public testing::Test {
 protected:
  test::EngineHarness harness_{{.content = test::fixture_dir("screen_layout")}};

  // The screen size is set and both behaviours are registered before the scene loads, so its
  // objects start out on the screen under test. The one step afterwards gives them a first update,
  // which is all some tests wait for.
  void load(int width, int height) {
    platform::Engine& engine = harness_.engine();
    engine.registry().add<platform::KeepOffScreen>("KeepOffScreen");
    engine.registry().add<test::FollowPointer>("FollowPointer");
    engine.camera().set_screen_size(width, height);
    harness_.load(kParkedScene);
    harness_.step();
  }

  platform::Vec3 at(const char* name) { return harness_.object(name).position(); }
};

TEST_F(KeepOffScreenTest, OnAScreenOfTheLayoutsShapeNothingMoves) {
  load(1280, 720);
  // A whole second of frames would show a shift that was added again on each update.
  harness_.run_for(1);
  EXPECT_FLOAT_EQ(at("Dialog").x, 10.6f);
  EXPECT_FLOAT_EQ(at("Title").y, 5.6f);
}

TEST_F(KeepOffScreenTest, WaitsAsFarBeyondTheScreensEdgeAsBeyondTheLayouts) {
  load(2520, 1080);  // 2 units more on each side
  // A half-height of 3.6 fits these figures: the layout's half-width is 3.6 * 16 / 9 = 6.4, this
  // screen's is 3.6 * 2520 / 1080 = 8.4, and 10.6 + 2 = 12.6.
  EXPECT_NEAR(at("Dialog").x, 12.6f, 1e-4f);
  EXPECT_FLOAT_EQ(at("Title").y, 5.6f) << "above a screen no taller than the layout";
}

TEST_F(KeepOffScreenTest, AboveATallScreenTooFromTheStart) {
  load(1152, 1152);  // 2.8 units more above and below
  // A square screen keeps the half-width of 6.4, so its half-height is 6.4 too, 2.8 more than 3.6:
  // 5.6 + 2.8 = 8.4.
  EXPECT_NEAR(at("Title").y, 8.4f, 1e-4f);
}

TEST_F(KeepOffScreenTest, ATweenEndsWhereItIsSentAndOnlyThenItMovesOutOfSight) {
  load(2520, 1080);
  platform::GameObject& dialog = harness_.object("Dialog");
  // Brought inside the layout first, so that the tween starts from view and carries it out to its
  // waiting place.
  dialog.set_position({0.7f, 0, 0});
  harness_.step();
  harness_.engine().tweens().start(
      dialog, {.kind = platform::TweenKind::Move, .x = 10.6f, .y = 0.0f, .duration = 0.5f});
  harness_.run_for(0.5);
  EXPECT_NEAR(at("Dialog").x, 10.6f, 1e-3f) << "the tween's own end";
  harness_.run_for(0.1);
  EXPECT_NEAR(at("Dialog").x, 12.6f, 1e-3f) << "at rest, on out of sight";
}

TEST_F(KeepOffScreenTest, AFingerHoldingItStillBeyondTheLayoutKeepsItThere) {
  load(2520, 1080);
  harness_.press({5, 0});
  harness_.step();
  // 7.5 is past the layout's edge at 6.4 but still in view on this screen, which reaches 8.4. Once
  // released, it goes the same 2 units further, to 9.5.
  harness_.move({7.5f, 0});
  harness_.run_for(0.5);  // held still
  EXPECT_NEAR(at("Tool").x, 7.5f, 1e-3f);
  harness_.release({7.5f, 0});
  harness_.run_for(0.1);
  EXPECT_NEAR(at("Tool").x, 9.5f, 1e-3f) << "let go there, it waits out of sight";
}

}  // namespace
