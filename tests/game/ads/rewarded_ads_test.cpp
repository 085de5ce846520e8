// Rewarded ads: the ad manager's offer with success and failure actions,
// the stand-alone RewardedVideo, and the demo controls.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ad_play.hpp"
#include "game/ads/ads_calling_demo.hpp"
#include "game/ads/rewarded_video.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/time/game_time.hpp"

namespace {

/// What a caller of ShowRewardedAd saw: its actions, and in which frame the
/// success ran and whether the ad had already reported its close by then.
struct Outcome {
  int successes = 0;
  int failures = 0;
  // Stays 0 when no success runs, so the frame comparison means something only together with a
  // success count of 1.
  std::uint64_t success_frame = 0;
  bool closed_before_success = false;
};

class RewardedAds : public test::AdPlay {
 protected:
  // Both actions keep a reference to the outcome, and the success runs only frames later, so the
  // caller's Outcome must stay alive until the ad has been watched. A refusal for want of a ready
  // ad runs the failure action before this returns.
  void show(Outcome& outcome) {
    manager().ShowRewardedAd(
        [this, &outcome] {
          ++outcome.successes;
          outcome.success_frame = game_.engine().time().frame;
          // Searches the whole log, so it tells something only in a test that has closed no
          // rewarded ad before this one.
          outcome.closed_before_success = game_.logged("RewardedAdClosed event received");
        },
        [&outcome] { ++outcome.failures; });
  }
  // Counts loads started, whether they filled, failed or are still under way. The cast lets tests
  // compare it with plain int literals without mixing signs.
  long rewarded_loads() const { return static_cast<long>(loaded_units("create_rewarded").size()); }
};

TEST_F(RewardedAds, WatchedToTheEndSucceedsOnceAtTheEndOfTheRewardFrame) {
  open_menu_initialised();
  Outcome outcome;
  show(outcome);
  EXPECT_TRUE(game_.logged("Ad: rewarded ca-app-pub-3940256099942544/5224354917 shown"));
  std::uint64_t reward_frame = 0;
  // The condition notes the frame at each check, so once it turns true reward_frame holds the
  // frame in which the close line was first seen.
  game_.run_until(
      [&] {
        reward_frame = game_.engine().time().frame;
        return game_.logged("RewardedAdClosed event received");
      },
      ads_.settings().show_seconds + 1);
  // Runs on past the close, so that a second success would be counted and the next ad has time to
  // load.
  watch_ad();
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.failures, 0);
  EXPECT_EQ(outcome.success_frame, reward_frame);
  EXPECT_TRUE(outcome.closed_before_success) << "not inside the ad service's event";
  EXPECT_TRUE(game_.logged("RewardedAdOpening event received"));
  EXPECT_EQ(rewarded_loads(), 2) << "the close loads a new ad";
}

TEST_F(RewardedAds, ClosedEarlyRunsNeitherActionAndLoadsANewAd) {
  // The ad still opens and closes, but no reward is earned; the two loads are the one at start-up
  // and the one after the close.
  ads_.settings().rewarded_watched_to_end = false;
  open_menu_initialised();
  Outcome outcome;
  show(outcome);
  watch_ad();
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_EQ(outcome.failures, 0);
  EXPECT_EQ(rewarded_loads(), 2);
}

// One full-screen ad at a time: the service refuses the second, and the
// manager handles it as any failed show once the game runs again.
TEST_F(RewardedAds, ShowWhileAnInterstitialCoversIsRefusedAndFails) {
  open_menu_initialised();
  manager().ShowInterstitial();
  Outcome outcome;
  show(outcome);
  // The refusal's failure action is not expected straight after the request, only once the
  // interstitial's time has run.
  watch_ad();
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_TRUE(game_.logged(
      "RewardedAdFailedToShow event received with message: Another ad is already showing"));
  EXPECT_FALSE(game_.logged("Ad: rewarded ca-app-pub-3940256099942544/5224354917 shown"));
  EXPECT_EQ(rewarded_loads(), 2) << "the failed show loads a new ad";
}

TEST_F(RewardedAds, ShowBeforeInitialisationFailsWithoutLoadingOrLogging) {
  // Has to precede opening the menu, because the menu starts the ad manager.
  ads_.set_reachability(platform::NetworkReachability::NotReachable);
  open_menu();
  Outcome outcome;
  // No frame runs between the request and the checks, so the failure must come from within the
  // call itself.
  show(outcome);
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(rewarded_loads(), 0);
  EXPECT_FALSE(game_.logged("Rewarded ad is not ready yet"));
}

TEST_F(RewardedAds, EachRequestBeforeTheAdLoadsFailsAtOnceAndStartsALoad) {
  open_menu();
  game_.run_for(ads_.settings().initialization_seconds + 0.1);  // the first ad is loading
  Outcome first;
  Outcome second;
  show(first);
  show(second);
  EXPECT_EQ(first.failures, 1);
  EXPECT_EQ(second.failures, 1);
  // One load from the start-up plus one for each of the two requests: a load under way does not
  // hold back another, unlike with interstitials.
  EXPECT_EQ(rewarded_loads(), 3);
  int not_ready = 0;
  // Counts whole lines, since logged() only tells whether a line is there, not how often.
  for (const std::string& line : game_.log_lines())
    not_ready += line == "Rewarded ad is not ready yet";
  EXPECT_EQ(not_ready, 2);
}

TEST_F(RewardedAds, OlderAdFailingLeavesTheNewerOnesHandlers) {
  const std::string failing = "ca-app-pub-0000000000000001/0000000009";
  ads_.settings().failing_units = {failing};
  open_menu();
  // Set after the menu has brought its own unit and before initialisation ends, because the first
  // load takes the unit that is set at that moment.
  manager().RewardedVideoId = failing;
  game_.run_for(ads_.settings().initialization_seconds + 0.1);  // the failing ad is loading
  manager().RewardedVideoId = "ca-app-pub-3940256099942544/5224354917";
  Outcome ignored;
  show(ignored);  // a newer ad takes its place while it still loads
  game_.run_for(ads_.settings().load_seconds + 0.1);
  EXPECT_TRUE(game_.logged("RewardedAdFailedToLoad event received with message: No fill"));
  EXPECT_TRUE(game_.logged("RewardedAdLoaded event received"));

  // A fresh outcome, as the earlier one already holds the failure of the request made while
  // loading. Its success shows that the newer ad still reports to the manager after the older
  // one's failure.
  Outcome outcome;
  show(outcome);
  watch_ad();
  EXPECT_EQ(outcome.successes, 1);
}

struct RewardLineCase {
  const char* name;
  int active_scene;
  // Compared with the log after the ad has been watched to its end.
  const char* line;  ///< empty: no line
};

// GoogleTest finds this overload by the argument's type and prints the row with it instead of its
// raw bytes.
void PrintTo(const RewardLineCase& reward, std::ostream* out) {
  *out << "active scene " << reward.active_scene;
}

class RewardedVideoLines : public test::AdPlay,
                           public testing::WithParamInterface<RewardLineCase> {};

TEST_P(RewardedVideoLines, RewardLineNamesTheScreen) {
  // A scene other than the main menu, so the only rewarded ad here is the one the video loads.
  game_.load(1);
  auto& video = game_.engine().create_object("Video").add<game::RewardedVideo>();
  // The cast also lets a row carry a number such as 7, for which no line is expected.
  video.activeScene = static_cast<game::ActiveScene>(GetParam().active_scene);
  // The video starts its load one second after it appears; the rest covers the load itself and a
  // small margin.
  game_.run_for(1 + ads_.settings().load_seconds + 0.1);
  video.ShowRewardedAd();
  watch_ad();
  int lines = 0;
  // Counts by the common prefix, so a line naming the wrong screen, or a second line, is noticed
  // too.
  for (const std::string& line : game_.log_lines()) lines += line.starts_with("onSuccess: ");
  EXPECT_EQ(lines, std::string(GetParam().line).empty() ? 0 : 1);
  if (lines == 1) {
    EXPECT_TRUE(game_.logged(GetParam().line));
  }
}

INSTANTIATE_TEST_SUITE_P(ActiveScene, RewardedVideoLines,
                         testing::Values(RewardLineCase{"MainMenu", 0, "onSuccess: MM"},
                                         RewardLineCase{"Gameplay", 3, "onSuccess: GP"},
                                         RewardLineCase{"OutOfRange", 7, ""}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RewardedAds, RewardedVideoLoadsOnceInTheWholeRun) {
  game_.load(1);
  game_.engine().create_object("Video").add<game::RewardedVideo>();
  // 0.9 and then 0.2 more seconds bracket the one-second delay: no load at 0.9, one at 1.1.
  game_.run_for(0.9);
  EXPECT_EQ(count_calls("create_rewarded"), 0);
  game_.run_for(0.2);
  EXPECT_EQ(count_calls("create_rewarded"), 1);
  EXPECT_EQ(ads_.loads().back().request.extras.at("npa"), "1") << "child-safe, as every request";
  EXPECT_EQ(ads_.loads().back().request.tag_for_child_directed_treatment, true);

  // A new scene with a new object: three seconds is well past the delay, yet the count stays at 1,
  // so the loaded ad outlives the object that asked for it.
  game_.load(2);
  game_.engine().create_object("Video").add<game::RewardedVideo>();
  game_.run_for(3);
  EXPECT_EQ(count_calls("create_rewarded"), 1);
  game_.behaviour<game::RewardedVideo>("Video")->ShowRewardedAd();  // another object shows it
  EXPECT_TRUE(game_.logged("Ad: rewarded "));
}

TEST_F(RewardedAds, DemoControlsForwardToTheManagerAndDoNothingWithoutOne) {
  // No scene has been loaded yet, so there is no ad manager to forward to.
  auto& lonely = game_.engine().create_object("Demo").add<game::AdsCallingDemo>();
  lonely.Initialization();
  lonely.ShowIntersititial();
  EXPECT_TRUE(ads_.calls().empty());

  // Keeps the first initialisation pending, so the control's request is made while the menu's is
  // still unanswered, and both reach the service.
  ads_.settings().initialization_completes = false;
  open_menu();
  auto& demo = game_.engine().create_object("Demo").add<game::AdsCallingDemo>();
  demo.HideBanner();
  EXPECT_EQ(manager().statusOfBanner, game::BannerStatus::Hide);
  demo.Initialization();
  EXPECT_EQ(count_calls("initialize"), 2) << "the menu's and the control's";
}

}  // namespace
