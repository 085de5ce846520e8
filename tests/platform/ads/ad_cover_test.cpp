// The engine's ad service: the simulated one by default, its events delivered
// in the frame, the banner the window draws, and the card it draws while a
// full-screen ad covers it.
#include <gtest/gtest.h>

#include "platform/ads/simulated_ad_service.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/engine_config.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sdl/software_canvas.hpp"
#include "support/fixtures.hpp"
#include "support/probe_behaviour.hpp"

namespace platform {
namespace {

// Runs an engine that was given no ad service and checks the simulated one it falls back on, in
// fixed frames of a sixtieth of a second. An ad goes through create, load, a wait for the load
// time, show and a wait for the show time, and the tests look at the game before, during and
// after. One compares pixels of the drawn window, another the input that reaches an object under
// the ad.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 640;
constexpr int kHeight = 360;

class AdCoverTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_.load_scene_now(0);
    // The cast gives null for any other kind of service. The fatal check then ends the set-up, and
    // the test body does not run with a null pointer.
    ads_ = dynamic_cast<SimulatedAdService*>(&engine_.ads());
    ASSERT_NE(ads_, nullptr) << "an engine given no ad service runs the simulated one";
  }
  void run_for(double seconds) {
    // The small slack absorbs rounding in the summed frame times, which could otherwise add a
    // frame: one second is meant to be 60 steps, not 61.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) engine_.step(kFrame, kFrame);
  }
  /// The brightness of one pixel of the drawn frame.
  static int brightness(const FrameImage& frame, int x, int y) {
    const FrameImage::Pixel p = frame.at(x, y);
    return p.r + p.g + p.b;
  }

  Engine engine_{{.content_dir = test::fixture_dir("render_layers"),
                  .screen_width = kWidth,
                  .screen_height = kHeight},
                 {}};
  SimulatedAdService* ads_ = nullptr;
};

TEST_F(AdCoverTest, EngineFramesDeliverTheEvents) {
  const AdHandle ad = ads_->create_interstitial("unit/1");
  bool loaded = false;
  // Attached before the load starts, so the event cannot come too early to be heard.
  ads_->attach(ad, AdEvent::Loaded, [&](const AdEventArgs&) { loaded = true; });
  ads_->load(ad, {});
  run_for(ads_->settings().load_seconds + kFrame);
  EXPECT_TRUE(loaded);
}

TEST_F(AdCoverTest, WindowShowsACardWhileTheAdCoversTheGame) {
  SoftwareCanvas canvas(engine_);
  ASSERT_TRUE(canvas.ok());
  const AdHandle ad = ads_->create_interstitial("unit/1");
  ads_->load(ad, {});
  run_for(ads_->settings().load_seconds + kFrame);
  // A point of the card below its text, one of the dimmed game beside it, and
  // one near the right end of the countdown bar, which empties towards the left.
  const int card_x = kWidth / 4 + 8;
  const int card_y = kHeight * 7 / 10;
  const int game_x = 8;
  const int bar_x = kWidth * 2 / 3;
  const int bar_y = kHeight * 69 / 100;
  const FrameImage before = canvas.draw();

  ads_->show(ad);
  run_for(kFrame);
  const FrameImage covered = canvas.draw();
  constexpr FrameImage::Pixel kCard{0xff, 0xf6, 0xe0, 0xff};
  const FrameImage::Pixel card = covered.at(card_x, card_y);
  EXPECT_TRUE(card.r == kCard.r && card.g == kCard.g && card.b == kCard.b);
  EXPECT_LT(brightness(covered, game_x, card_y), brightness(before, game_x, card_y));
  // The bar's time left is green, and the part already gone is not.
  const auto green = [](const FrameImage::Pixel p) { return p.g > p.r + 40 && p.g > p.b + 40; };
  EXPECT_TRUE(green(covered.at(bar_x, bar_y)));
  run_for(ads_->settings().show_seconds * 2 / 3);
  EXPECT_FALSE(green(canvas.draw().at(bar_x, bar_y))) << "the countdown bar does not run down";

  run_for(ads_->settings().show_seconds / 3 + kFrame);
  const FrameImage after = canvas.draw();
  EXPECT_EQ(brightness(after, game_x, card_y), brightness(before, game_x, card_y));
}

TEST_F(AdCoverTest, AShownBannerIsDrawnAcrossTheTopAtAPhoneBannersHeight) {
  SoftwareCanvas canvas(engine_);
  ASSERT_TRUE(canvas.ok());
  const AdHandle banner = ads_->create_banner("unit/b", AdSize::SmartBanner, AdPosition::Top);
  // A point inside the strip (a 50 dp banner of a 411 dp high screen: an
  // eighth of the view) and one just below it.
  const int inside_y = kHeight / 16;
  const int below_y = kHeight / 7;
  const int x = kWidth * 3 / 4;
  const FrameImage before = canvas.draw();
  ads_->load(banner, {});
  run_for(ads_->settings().load_seconds + kFrame);
  ads_->show(banner);
  run_for(kFrame);
  const FrameImage shown = canvas.draw();
  EXPECT_EQ(brightness(shown, x, inside_y), 3 * 255);
  EXPECT_NE(brightness(before, x, inside_y), 3 * 255);
  EXPECT_EQ(brightness(shown, x, below_y), brightness(before, x, below_y));

  ads_->hide(banner);
  run_for(kFrame);
  EXPECT_EQ(brightness(canvas.draw(), x, inside_y), brightness(before, x, inside_y));
}

TEST_F(AdCoverTest, TapsOnTheAdDoNotReachTheGameUnderIt) {
  test::Journal journal;
  GameObject& button = engine_.create_object("Button");
  button.add<Collider>();
  button.add<test::Probe>(journal);
  const Vec3 at = engine_.camera().world_to_screen(button.position());
  const auto tap = [&] {
    engine_.input().push({.kind = InputEvent::Kind::PointerDown, .screen = {at.x, at.y}});
    // Press and release are queued together and both handled within the one frame that follows.
    engine_.input().push({.kind = InputEvent::Kind::PointerUp, .screen = {at.x, at.y}});
    run_for(kFrame);
  };
  const AdHandle ad = ads_->create_interstitial("unit/1");
  ads_->load(ad, {});
  run_for(ads_->settings().load_seconds + kFrame);
  ads_->show(ad);
  run_for(kFrame);
  // Drops whatever the probe noted while the ad loaded, leaving only the tap to be judged.
  journal.clear();
  tap();
  // The message is built only on failure, so front() is not called on an empty journal.
  EXPECT_TRUE(journal.empty()) << journal.front();

  run_for(ads_->settings().show_seconds);
  tap();
  // Exactly one pair: the tap made under the ad was dropped, not kept and delivered late.
  EXPECT_EQ(journal, (test::Journal{"Button:down", "Button:up"}));
}

}  // namespace
}  // namespace platform
