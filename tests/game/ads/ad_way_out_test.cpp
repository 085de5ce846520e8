// An ad's way out: "Learn more" on the interstitial shown before a level
// leads to the advertiser's page only through the grown-ups' gate, which
// comes up in the level once the ad has gone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ad_play.hpp"
#include "game/state/scene_numbers.hpp"
#include "platform/ads/ad_card_layout.hpp"
#include "platform/render/camera.hpp"
#include "support/grown_up_gate_answers.hpp"

namespace {

constexpr double kLoadingWait = 30;
const std::string kAdvertiser = "https://ads.example/advertiser";

class AdWayOut : public test::AdPlay {
 protected:
  /// From the selection's choice of level 1 to its interstitial on screen.
  void reach_the_interstitial() {
    open_menu_initialised();
    game_.state().SelectionJ = 1;
    game_.load(game::kLoadingScene);
    ASSERT_TRUE(game_.run_until([&] { return ads_.cover().has_value(); }, kLoadingWait));
  }
  /// A tap on the card at a point given in fractions of the view.
  void tap_card(float x, float y) {
    const platform::Vec2 world{
        (x - 0.5f) * 2 * platform::Camera::kHalfHeight * platform::Camera::kDefaultAspect,
        (0.5f - y) * 2 * platform::Camera::kHalfHeight};
    game_.press(world);
    game_.step();
    game_.release(world);
    game_.step();
  }
  void tap_learn_more() {
    const platform::ViewRect& link = platform::kAdCardLink;
    tap_card(link.left + link.width / 2, link.top + link.height / 2);
  }
};

TEST_F(AdWayOut, LearnMoreAsksTheGateInTheLevelAndOnlyTheRightNumberOpensThePage) {
  struct Case {
    const char* what;
    std::function<void(test::GameHarness&)> answer;
    bool opens;
  };
  const Case cases[] = {
      {"the number asked for", test::answer_gate_right, true},
      {"another number", test::answer_gate_wrong, false},
      {"the close button", [](test::GameHarness& g) { g.tap("GateClose"); }, false},
      {"the back key", [](test::GameHarness& g) { g.press_key(platform::InputEvent::Key::Escape); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = test::opened_links(game_).size();
    reach_the_interstitial();
    tap_learn_more();
    EXPECT_TRUE(ads_.cover().has_value()) << "the ad stays up for its time";
    watch_ad();
    ASSERT_EQ(game_.engine().scene(), game::scene_of_level(1));
    ASSERT_NE(test::gate_of(game_), nullptr);
    ASSERT_TRUE(test::gate_of(game_)->is_open());
    EXPECT_EQ(test::opened_links(game_).size(), before) << "the page opened without the gate";
    c.answer(game_);
    game_.step();
    EXPECT_FALSE(test::gate_of(game_)->is_open());
    ASSERT_EQ(test::opened_links(game_).size(), before + (c.opens ? 1 : 0));
    if (c.opens) {
      EXPECT_EQ(test::opened_links(game_).back(), kAdvertiser);
    }
  }
}

TEST_F(AdWayOut, TheRestOfTheCardLeadsNowhere) {
  reach_the_interstitial();
  tap_card(0.5f, 0.3f);
  watch_ad();
  EXPECT_FALSE(test::gate_of(game_)->is_open());
  EXPECT_TRUE(test::opened_links(game_).empty());
}

}  // namespace
