// The simulated ad network: what it reports, when, and to whom.
#include "platform/ads/simulated_ad_service.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/time/game_time.hpp"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr std::string_view kUnit = "unit/1";

class SimulatedAdServiceTest : public testing::Test {
 protected:
  /// Runs whole frames until `seconds` of game time have passed.
  void run_for(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) frame();
  }
  void frame() {
    time_.frame += 1;
    time_.time += kFrame;
    ads_.run_frame(time_);
  }
  /// Attaches a handler to every event of the ad that writes "<event>" (and
  /// the message, if any) into the journal.
  void listen(AdHandle ad) {
    const std::pair<AdEvent, const char*> events[] = {
        {AdEvent::Loaded, "loaded"},        {AdEvent::FailedToLoad, "failed"},
        {AdEvent::Opening, "opening"},      {AdEvent::Closed, "closed"},
        {AdEvent::LeftApplication, "left"}, {AdEvent::FailedToShow, "failed to show"},
        {AdEvent::EarnedReward, "reward"}};
    for (const auto& [event, name] : events) {
      ads_.attach(ad, event, [this, ad, label = std::string(name)](const AdEventArgs& args) {
        EXPECT_EQ(args.sender, ad);
        journal_.push_back(args.message.empty() ? label : label + ": " + args.message);
      });
    }
  }
  AdHandle loaded(AdHandle ad) {
    listen(ad);
    ads_.load(ad, {});
    run_for(ads_.settings().load_seconds);
    journal_.clear();
    return ad;
  }

  Log log_;
  SimulatedAdService ads_{log_};
  GameTime time_;
  std::vector<std::string> journal_;
};

TEST_F(SimulatedAdServiceTest, ReportsNothingFromInsideACall) {
  const AdHandle ad = ads_.create_interstitial(kUnit);
  listen(ad);
  ads_.settings().load_seconds = 0;
  ads_.load(ad, {});
  EXPECT_TRUE(journal_.empty());
  frame();
  EXPECT_EQ(journal_, (std::vector<std::string>{"loaded"}));
}

TEST_F(SimulatedAdServiceTest, LoadTakesItsTimeAndFailsForFailingUnits) {
  ads_.settings().failing_units = {"bad/2"};
  const AdHandle good = ads_.create_interstitial(kUnit);
  const AdHandle bad = ads_.create_interstitial("bad/2");
  listen(good);
  listen(bad);
  ads_.load(good, {});
  ads_.load(bad, {});
  run_for(ads_.settings().load_seconds - 2 * kFrame);
  EXPECT_TRUE(journal_.empty());
  EXPECT_FALSE(ads_.is_loaded(good));
  run_for(2 * kFrame);
  EXPECT_EQ(journal_, (std::vector<std::string>{"loaded", "failed: No fill"}));
  EXPECT_TRUE(ads_.is_loaded(good));
  EXPECT_FALSE(ads_.is_loaded(bad));
}

TEST_F(SimulatedAdServiceTest, DetachedHandlersAndDestroyedAdsHearNothing) {
  const AdHandle detached = ads_.create_interstitial(kUnit);
  const AdHandle destroyed = ads_.create_interstitial(kUnit);
  listen(detached);
  listen(destroyed);
  ads_.load(detached, {});
  ads_.load(destroyed, {});
  ads_.detach(detached, AdEvent::Loaded);
  ads_.destroy(destroyed);
  run_for(2 * ads_.settings().load_seconds);
  EXPECT_TRUE(journal_.empty());
  EXPECT_TRUE(ads_.is_loaded(detached));
  EXPECT_FALSE(ads_.is_loaded(destroyed));
  ads_.show(destroyed);  // a stale handle does nothing
  EXPECT_FALSE(ads_.cover().has_value());
}

TEST_F(SimulatedAdServiceTest, InterstitialCoversTheScreenThenCloses) {
  const AdHandle ad = loaded(ads_.create_interstitial(kUnit));
  ads_.show(ad);
  EXPECT_FALSE(ads_.is_loaded(ad));  // shown once; another show needs a new load
  ASSERT_TRUE(ads_.cover().has_value());
  EXPECT_EQ(ads_.cover()->unit, kUnit);
  EXPECT_TRUE(log_.contains("Ad: interstitial unit/1 shown"));
  frame();
  EXPECT_EQ(journal_, (std::vector<std::string>{"opening"}));
  run_for(ads_.settings().show_seconds - 2 * kFrame);
  EXPECT_TRUE(ads_.cover().has_value());
  run_for(2 * kFrame);
  EXPECT_FALSE(ads_.cover().has_value());
  EXPECT_EQ(journal_, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(SimulatedAdServiceTest, ShowingAnInterstitialThatIsNotLoadedDoesNothing) {
  const AdHandle ad = ads_.create_interstitial(kUnit);
  listen(ad);
  ads_.show(ad);
  run_for(1);
  EXPECT_TRUE(journal_.empty());
  EXPECT_FALSE(ads_.cover().has_value());
}

struct RewardedCase {
  const char* name;
  bool watched_to_end;
  std::vector<std::string> events;
};

void PrintTo(const RewardedCase& rewarded, std::ostream* out) {
  *out << rewarded.name;
}

class RewardedShow : public SimulatedAdServiceTest,
                     public testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedShow, ReportsTheRewardBeforeTheCloseOnlyWhenWatchedToTheEnd) {
  ads_.settings().rewarded_watched_to_end = GetParam().watched_to_end;
  const AdHandle ad = loaded(ads_.create_rewarded(kUnit));
  ads_.show(ad);
  run_for(ads_.settings().show_seconds + kFrame);
  EXPECT_EQ(journal_, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Player, RewardedShow,
    testing::Values(RewardedCase{"Watched", true, {"opening", "reward", "closed"}},
                    RewardedCase{"ClosedEarly", false, {"opening", "closed"}}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(SimulatedAdServiceTest, RewardedAdThatIsNotLoadedFailsToShow) {
  const AdHandle ad = ads_.create_rewarded(kUnit);
  listen(ad);
  ads_.show(ad);
  frame();
  EXPECT_EQ(journal_,
            (std::vector<std::string>{"failed to show: The ad is not ready to be shown"}));
}

TEST_F(SimulatedAdServiceTest, BannerIsVisibleOnceLoadedAndHideAndShowOnlyChangeThat) {
  const AdHandle banner = ads_.create_banner(kUnit, AdSize::SmartBanner, AdPosition::Top);
  EXPECT_FALSE(ads_.visible(banner));
  loaded(banner);
  EXPECT_TRUE(ads_.visible(banner));
  EXPECT_TRUE(log_.contains("Ad: banner unit/1 shown"));
  ads_.hide(banner);
  EXPECT_FALSE(ads_.visible(banner));
  EXPECT_TRUE(log_.contains("Ad: banner unit/1 hidden"));
  ads_.show(banner);
  EXPECT_TRUE(ads_.visible(banner));
  EXPECT_TRUE(journal_.empty());

  ads_.click(banner);
  frame();
  EXPECT_EQ(journal_, (std::vector<std::string>{"opening", "left", "closed"}));
}

TEST_F(SimulatedAdServiceTest, BannerHiddenBeforeItLoadsStaysHidden) {
  const AdHandle banner = ads_.create_banner(kUnit, AdSize::SmartBanner, AdPosition::Top);
  ads_.hide(banner);
  loaded(banner);
  EXPECT_FALSE(ads_.visible(banner));
  EXPECT_FALSE(log_.contains("Ad: banner unit/1 shown"));
}

TEST_F(SimulatedAdServiceTest, InitialisationCompletesOnceAfterItsTime) {
  int completions = 0;
  ads_.initialize([&] { ++completions; });
  run_for(ads_.settings().initialization_seconds - kFrame);
  EXPECT_EQ(completions, 0);
  run_for(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(SimulatedAdServiceTest, InitialisationCanBeMadeToNeverComplete) {
  ads_.settings().initialization_completes = false;
  int completions = 0;
  ads_.initialize([&] { ++completions; });
  run_for(10);
  EXPECT_EQ(completions, 0);
}

TEST_F(SimulatedAdServiceTest, WhatAHandlerStartsWaitsForTheNextFrame) {
  ads_.settings().load_seconds = 0;
  ads_.settings().failing_units = {std::string(kUnit)};
  // A handler that reloads at once on failure must not keep the frame busy.
  const AdHandle ad = ads_.create_interstitial(kUnit);
  int failures = 0;
  ads_.attach(ad, AdEvent::FailedToLoad, [&](const AdEventArgs&) {
    ++failures;
    ads_.load(ad, {});
  });
  ads_.load(ad, {});
  frame();
  EXPECT_EQ(failures, 1);
  frame();
  EXPECT_EQ(failures, 2);
}

TEST_F(SimulatedAdServiceTest, RecordsCallsInOrderWithTheirRequests) {
  ads_.set_reachability(NetworkReachability::NotReachable);
  EXPECT_EQ(ads_.reachability(), NetworkReachability::NotReachable);
  ads_.set_adcolony_gdpr_consent_string("0");
  const AdHandle ad = ads_.create_interstitial(kUnit);
  ads_.load(ad, AdRequestBuilder().add_keyword("game").add_extra("npa", "1").build());
  ads_.destroy(ad);
  const std::string name = std::string("#").append(std::to_string(ad.id));
  EXPECT_EQ(ads_.calls(), (std::vector<std::string>{"set_adcolony_gdpr_consent_string 0",
                                                    "create_interstitial unit/1 -> " + name,
                                                    "load " + name, "destroy " + name}));
  ASSERT_EQ(ads_.loads().size(), 1u);
  EXPECT_EQ(ads_.loads()[0].unit, kUnit);
  EXPECT_EQ(ads_.loads()[0].request.keywords, (std::vector<std::string>{"game"}));
  EXPECT_EQ(ads_.loads()[0].request.extras.at("npa"), "1");
  EXPECT_EQ(ads_.consent().adcolony_consent_string, "0");
  EXPECT_FALSE(ads_.consent().applovin_user_consent.has_value());
}

}  // namespace
}  // namespace platform
