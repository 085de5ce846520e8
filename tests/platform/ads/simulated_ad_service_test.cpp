// The simulated ad network: what it reports, when, and to whom.
#include "platform/ads/simulated_ad_service.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/ad_card_layout.hpp"
#include "platform/base/log.hpp"

namespace platform {
namespace {

// One frame is also the margin of the timing tests: they look a frame or two before a deadline and
// again just after it.
constexpr double kFrame = 1.0 / 60.0;
constexpr std::string_view kUnit = "unit/1";

using Journal = std::vector<std::string>;

// Handlers attached by listen write into one journal shared by all ads of a test, so its contents
// show both which events came and in what order across ads. Time passes only through frame(),
// which makes every deadline exact to a frame.
class SimulatedAdServiceTest : public testing::Test {
 protected:
  /// Runs whole frames until `seconds` of the service's clock have passed.
  void run_for(double seconds) {
    // The small allowance absorbs the rounding of the summed frame times. Without it, a sum that
    // ends a hair below one second would run a 61st frame and cross deadlines the tests expect to
    // be still ahead.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) frame();
  }
  /// One frame as the engine runs it: the clock moves on, then the hand-over.
  void frame() {
    // The clock runs on across calls, so consecutive run_for calls add up. It must advance before
    // the hand-over, or an event due in this frame would be delivered one frame late.
    clock_ += kFrame;
    ads_.advance_clock(clock_);
    ads_.hand_over_events();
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
      // The handler also checks the sender, so an event delivered to another ad's handler fails
      // the test even when the journal text looks right.
      ads_.attach(ad, event, [this, ad, label = std::string(name)](const AdEventArgs& args) {
        EXPECT_EQ(args.sender, ad);
        journal_.push_back(args.message.empty() ? label : label + ": " + args.message);
      });
    }
  }
  // Brings an ad to the loaded state and clears the journal, so that a test sees just the events
  // that follow. It returns the handle so it can wrap a create call. It also moves the clock: ads
  // loaded earlier age by one load time.
  AdHandle loaded(AdHandle ad) {
    listen(ad);
    ads_.load(ad, {});
    run_for(ads_.settings().load_seconds);
    EXPECT_TRUE(ads_.is_loaded(ad));
    journal_.clear();
    return ad;
  }

  Log log_;
  SimulatedAdService ads_{log_};
  double clock_ = 0;
  Journal journal_;
};

TEST_F(SimulatedAdServiceTest, ReportsNothingFromInsideACall) {
  const AdHandle ad = ads_.create_interstitial(kUnit);
  listen(ad);
  // With no load time the answer is due at once, which is the case most likely to call the handler
  // from inside load. It must still wait for the hand-over in frame().
  ads_.settings().load_seconds = 0;
  ads_.load(ad, {});
  EXPECT_TRUE(journal_.empty());
  frame();
  EXPECT_EQ(journal_, (Journal{"loaded"}));
}

TEST_F(SimulatedAdServiceTest, LoadTakesItsTimeAndFailsForFailingUnits) {
  ads_.settings().failing_units = {"bad/2"};
  const AdHandle good = ads_.create_interstitial(kUnit);
  const AdHandle bad = ads_.create_interstitial("bad/2");
  listen(good);
  listen(bad);
  ads_.load(good, {});
  ads_.load(bad, {});
  // Stops two frames short of the load time, then runs those two frames, so both sides of the
  // moment are checked without depending on rounding.
  run_for(ads_.settings().load_seconds - 2 * kFrame);
  EXPECT_TRUE(journal_.empty());
  EXPECT_FALSE(ads_.is_loaded(good));
  run_for(2 * kFrame);
  // Both loads fall due at the same moment and are reported in the order they were requested.
  EXPECT_EQ(journal_, (Journal{"loaded", "failed: No fill"}));
  EXPECT_TRUE(ads_.is_loaded(good));
  EXPECT_FALSE(ads_.is_loaded(bad));
}

/// A network fault, and when and how the load it meets fails.
struct LoadFault {
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture; the service they change
  // is passed in. It runs before the ad is created and loaded.
  void (*arrange)(SimulatedAdService& ads);
  double fails_after;  ///< seconds of the service's clock
  const char* failure;
};

// GoogleTest picks this up when it prints a parameter; otherwise it would dump the bytes of the
// struct.
void PrintTo(const LoadFault& fault, std::ostream* out) {
  *out << fault.name;
}

// WithParamInterface is used because the fixture already derives from testing::Test; TestWithParam
// would bring in a second Test base.
class LoadFaults : public SimulatedAdServiceTest, public testing::WithParamInterface<LoadFault> {};

TEST_P(LoadFaults, FailTheLoadOnceAtTheirMoment) {
  GetParam().arrange(ads_);
  const AdHandle ad = ads_.create_interstitial(kUnit);
  listen(ad);
  ads_.load(ad, {});
  // The answer has to fall within a frame either side of its moment: for 30 s, nothing at about
  // 29.98 s and the failure by about 30.02 s.
  run_for(GetParam().fails_after - kFrame);
  EXPECT_TRUE(journal_.empty());
  run_for(2 * kFrame);
  EXPECT_EQ(journal_, (Journal{std::string("failed: ") + GetParam().failure}));
  EXPECT_FALSE(ads_.is_loaded(ad));
  EXPECT_TRUE(
      log_.contains(std::string("Ad: interstitial unit/1 failed to load: ") + GetParam().failure));
  // Waits long enough for a late second answer. A load of 45 s has failed at 30 s, and its own
  // result would come up during these further 60 s.
  run_for(2 * ads_.settings().load_timeout_seconds);
  EXPECT_EQ(journal_.size(), 1u) << "one answer per load";
}

// The moments are written as plain numbers, so a change of the default times shows up here. No
// fill is an answer from the network and comes after 1 s, while being offline brings no answer and
// is noticed when the time-out ends at 30 s.
INSTANTIATE_TEST_SUITE_P(
    Network, LoadFaults,
    testing::Values(LoadFault{"Offline",
                              [](SimulatedAdService& ads) {
                                ads.set_reachability(NetworkReachability::NotReachable);
                              },
                              30, "Network error: the request timed out"},
                    LoadFault{"NoFill",
                              [](SimulatedAdService& ads) { ads.settings().no_fill = true; }, 1,
                              "No fill"},
                    LoadFault{"SlowerThanTheTimeOut",
                              [](SimulatedAdService& ads) { ads.settings().load_seconds = 45; }, 30,
                              "Network error: the request timed out"},
                    LoadFault{"AsLongAsTheTimeOut",
                              [](SimulatedAdService& ads) {
                                // The tie: when the load and the time-out fall due at the same
                                // moment, the time-out wins.
                                ads.settings().load_seconds = ads.settings().load_timeout_seconds;
                              },
                              30, "Network error: the request timed out"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// The other side of the time-out: a load that answers a frame before it loads.
TEST_F(SimulatedAdServiceTest, ALoadAFrameShorterThanTheTimeOutLoads) {
  // With the time-out at 30 s the load is ready at about 29.98 s, one frame before it would be
  // given up.
  ads_.settings().load_seconds = ads_.settings().load_timeout_seconds - kFrame;
  const AdHandle ad = ads_.create_interstitial(kUnit);
  listen(ad);
  ads_.load(ad, {});
  run_for(ads_.settings().load_seconds + kFrame);
  EXPECT_EQ(journal_, (Journal{"loaded"}));
  EXPECT_TRUE(ads_.is_loaded(ad));
}

TEST_F(SimulatedAdServiceTest, DetachedHandlersAndDestroyedAdsHearNothing) {
  const AdHandle detached = ads_.create_interstitial(kUnit);
  const AdHandle destroyed = ads_.create_interstitial(kUnit);
  listen(detached);
  listen(destroyed);
  ads_.load(detached, {});
  ads_.load(destroyed, {});
  // Detaching removes the listener and leaves the load running, so this ad ends up loaded in
  // silence. Destroying drops the ad itself.
  ads_.detach(detached, AdEvent::Loaded);
  ads_.destroy(destroyed);
  run_for(2 * ads_.settings().load_seconds);
  EXPECT_TRUE(journal_.empty());
  EXPECT_TRUE(ads_.is_loaded(detached));
  EXPECT_FALSE(ads_.is_loaded(destroyed));
  ads_.show(destroyed);  // a stale handle does nothing
  EXPECT_FALSE(ads_.cover().has_value());
}

TEST_F(SimulatedAdServiceTest, InterstitialCoversTheScreenFromTheNextFrameForItsTime) {
  const AdHandle ad = loaded(ads_.create_interstitial(kUnit));
  ads_.show(ad);
  EXPECT_FALSE(ads_.is_loaded(ad));  // shown once; another show needs a new load
  // The cover is there as soon as show returns, while the "opening" event waits for the next
  // frame.
  ASSERT_TRUE(ads_.cover().has_value());
  EXPECT_EQ(ads_.cover()->unit, kUnit);
  EXPECT_TRUE(log_.contains("Ad: interstitial unit/1 shown"));
  frame();  // the first frame it covers: its time starts
  EXPECT_EQ(journal_, (Journal{"opening"}));
  EXPECT_NEAR(ads_.cover()->seconds_left, ads_.settings().show_seconds, 1e-9);
  // The show time is counted from the first covered frame, not from the call to show. One frame
  // before its end the ad is still up; the next frame removes it and reports the close together.
  run_for(ads_.settings().show_seconds - kFrame);
  EXPECT_TRUE(ads_.cover().has_value());
  EXPECT_EQ(journal_, (Journal{"opening"}));
  frame();
  EXPECT_FALSE(ads_.cover().has_value());
  EXPECT_EQ(journal_, (Journal{"opening", "closed"}));
  EXPECT_TRUE(log_.contains("Ad: interstitial unit/1 closed"));
}

// The card's "Learn more" leads out once per showing, carrying the
// advertiser's page; the rest of the card and a card no longer up do nothing.
TEST_F(SimulatedAdServiceTest, LearnMoreOnTheCardLeadsToTheAdvertiserOnce) {
  const AdHandle ad = loaded(ads_.create_interstitial(kUnit));
  const ViewRect& link = kAdCardLink;
  // The centre of the link is worked out from the card's layout, so the taps still hit it if the
  // link is moved.
  const float link_x = link.left + link.width / 2;
  const float link_y = link.top + link.height / 2;
  ads_.tap_cover(link_x, link_y);  // nothing covers the screen yet
  ads_.show(ad);
  frame();
  // Just below the card's top edge: on the card, but outside the link.
  ads_.tap_cover(kAdCard.left + kAdCard.width / 2, kAdCard.top + 0.01f);
  ads_.tap_cover(link_x, link_y);
  ads_.tap_cover(link_x, link_y);
  run_for(ads_.settings().show_seconds);
  EXPECT_EQ(journal_, (Journal{"opening", "left: https://ads.example/advertiser", "closed"}));
  ads_.tap_cover(link_x, link_y);
  frame();
  // Still the three events from before: the tap after the close added nothing.
  EXPECT_EQ(journal_.size(), 3u);
}

TEST_F(SimulatedAdServiceTest, ShowIsRefusedBeforeTheLoadAndWhileAnotherAdCovers) {
  const AdHandle unloaded = ads_.create_interstitial(kUnit);
  listen(unloaded);
  // A refused show is reported as an event in the next frame, like any other answer, and puts no
  // cover up.
  ads_.show(unloaded);
  frame();
  EXPECT_EQ(journal_, (Journal{"failed to show: The ad is not ready to be shown"}));
  EXPECT_FALSE(ads_.cover().has_value());

  const AdHandle first = loaded(ads_.create_interstitial(kUnit));
  // Loading the second ad runs the clock on, so the first must outlive that time. It also clears
  // the journal, which removes the refusal checked above.
  const AdHandle second = loaded(ads_.create_rewarded("unit/2"));
  ads_.show(first);
  ads_.show(second);
  frame();
  EXPECT_EQ(journal_, (Journal{"opening", "failed to show: Another ad is already showing"}));
  EXPECT_EQ(ads_.cover()->unit, kUnit);
  // A refusal does not use up the load, unlike a show that succeeds.
  EXPECT_TRUE(ads_.is_loaded(second)) << "a refused ad can be shown later";
  EXPECT_TRUE(log_.contains("Ad: rewarded unit/2 failed to show: Another ad is already showing"));
}

TEST_F(SimulatedAdServiceTest, LoadedAdExpiresAfterAnHourOfTheServicesClock) {
  // The age counts from the moment of loading, which is when loaded() returns. Two seconds are 120
  // frames: the ad is still good after 118 and gone after 120.
  ads_.settings().expiry_seconds = 2;  // the hour, shortened
  const AdHandle ad = loaded(ads_.create_interstitial(kUnit));
  run_for(ads_.settings().expiry_seconds - 2 * kFrame);
  EXPECT_TRUE(ads_.is_loaded(ad));
  run_for(2 * kFrame);
  EXPECT_FALSE(ads_.is_loaded(ad));
  EXPECT_TRUE(log_.contains("Ad: interstitial unit/1 expired"));
  ads_.show(ad);
  frame();
  EXPECT_EQ(journal_, (Journal{"failed to show: The ad is not ready to be shown"}));
  // Checked on fresh settings, because those of the service were shortened above.
  EXPECT_EQ(SimulatedAdSettings{}.expiry_seconds, 3600);
}

TEST_F(SimulatedAdServiceTest, DestroyedAdStaysOnTheScreenForItsTimeAndReportsNothing) {
  const AdHandle ad = loaded(ads_.create_interstitial(kUnit));
  ads_.show(ad);
  frame();
  // Destroying the ad silences its handlers but leaves the cover up, so the game stays covered for
  // the full show time. The journal therefore ends at "opening", with no "closed".
  ads_.destroy(ad);
  run_for(ads_.settings().show_seconds - 2 * kFrame);
  EXPECT_TRUE(ads_.cover().has_value());
  run_for(2 * kFrame);
  EXPECT_FALSE(ads_.cover().has_value());
  EXPECT_EQ(journal_, (Journal{"opening"}));
}

struct RewardedCase {
  const char* name;
  bool watched_to_end;
  // The expected journal in full; the order matters, since a game that pays out on the close must
  // have heard of the reward by then.
  Journal events;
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
  // The extra frame is the one that opens the ad and starts its time.
  run_for(ads_.settings().show_seconds + kFrame);
  EXPECT_EQ(journal_, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Player, RewardedShow,
    testing::Values(RewardedCase{"Watched", true, {"opening", "reward", "closed"}},
                    RewardedCase{"ClosedEarly", false, {"opening", "closed"}}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(SimulatedAdServiceTest, BannerIsVisibleOnceLoadedAndHideAndShowOnlyChangeThat) {
  const AdHandle banner = ads_.create_banner(kUnit, AdSize::SmartBanner, AdPosition::Top);
  EXPECT_FALSE(ads_.visible(banner));
  // No show call is needed: a banner appears by itself when its load completes. The helper also
  // empties the journal, so the later check proves that hide and show raise no events.
  loaded(banner);
  EXPECT_TRUE(ads_.visible(banner));
  EXPECT_TRUE(log_.contains("Ad: banner unit/1 shown"));
  ads_.hide(banner);
  EXPECT_FALSE(ads_.visible(banner));
  EXPECT_TRUE(log_.contains("Ad: banner unit/1 hidden"));
  ads_.show(banner);
  EXPECT_TRUE(ads_.visible(banner));
  EXPECT_TRUE(journal_.empty());

  // A click opens and closes the advertiser's page in one go: all three events arrive in the same
  // frame.
  ads_.click(banner);
  frame();
  EXPECT_EQ(journal_, (Journal{"opening", "left: https://ads.example/advertiser", "closed"}));
}

TEST_F(SimulatedAdServiceTest, BannerHiddenBeforeItLoadsStaysHidden) {
  const AdHandle banner = ads_.create_banner(kUnit, AdSize::SmartBanner, AdPosition::Top);
  // The wish to stay hidden is remembered until the load completes, where it overrides the
  // banner's usual appearance on loading.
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
  // Runs well past the moment, so a completion reported twice would be counted.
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

// With no load time and a failing unit, each reload from the handler is due at once. If the
// hand-over took up work added while it runs, the first frame would never end; instead the count
// rises by exactly one per frame.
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

TEST_F(SimulatedAdServiceTest, RecordsCallsInOrderAndLogsEachRequestWithItsFlags) {
  // Being offline prevents neither the recording nor the logging of a request. This call itself is
  // absent from the recorded calls below.
  ads_.set_reachability(NetworkReachability::NotReachable);
  EXPECT_EQ(ads_.reachability(), NetworkReachability::NotReachable);
  ads_.set_adcolony_gdpr_consent_string("0");
  const AdHandle ad = ads_.create_interstitial(kUnit);
  ads_.load(ad, AdRequestBuilder()
                    .add_keyword("game")
                    .add_extra("npa", "1")
                    .tag_for_child_directed_treatment(true)
                    .max_ad_content_rating(MaxAdContentRating::G)
                    .build());
  ads_.destroy(ad);
  // Recorded calls name an ad by its handle: an id of 4 is written "#4".
  const std::string name = std::string("#").append(std::to_string(ad.id));
  EXPECT_EQ(ads_.calls(),
            (Journal{"set_adcolony_gdpr_consent_string 0", "create_interstitial unit/1 -> " + name,
                     "load " + name, "destroy " + name}));
  ASSERT_EQ(ads_.loads().size(), 1u);
  EXPECT_EQ(ads_.loads()[0].unit, kUnit);
  EXPECT_EQ(ads_.loads()[0].request.keywords, (Journal{"game"}));
  EXPECT_EQ(ads_.loads()[0].request.extras.at("npa"), "1");
  EXPECT_EQ(ads_.consent().adcolony_consent_string, "0");
  // A flag that was not set stays empty instead of becoming false, and the log below writes it as
  // "unset", so "not told" and "refused" remain distinct.
  EXPECT_FALSE(ads_.consent().applovin_user_consent.has_value());
  EXPECT_TRUE(
      log_.contains("Ad: interstitial unit/1 load requested: keywords=game extras=npa:1 "
                    "tag_for_child_directed_treatment=true max_ad_content_rating=G"));

  ads_.set_chartboost_child_directed(true);
  // Initialising without a callback is allowed, and the line is logged during the call, with no
  // frame run. Flags have to be set beforehand to appear in it.
  ads_.initialize({});
  EXPECT_TRUE(
      log_.contains("Ad: initialise, the mediated networks told: chartboost_data_use=unset "
                    "chartboost_child_directed=true applovin_user_consent=unset"));
}

// --- a flaky network ----------------------------------------------------------

/// What a flaky network of this seed answers to `loads` loads, one after the
/// other, each once the last is answered; and how often it was offline.
struct FlakyRun {
  Journal answers;
  int offline_frames = 0;
};

// Builds its own log, service and clock from zero, so the result depends on nothing but the seed
// and the number of loads.
FlakyRun run_flaky(std::uint32_t seed, int loads) {
  Log log;
  SimulatedAdService ads(log, {.flaky_seed = seed});
  FlakyRun run;
  double clock = 0;
  const AdHandle ad = ads.create_interstitial(kUnit);
  // Starts true so that the first pass of the loop issues a load. From then on a handler sets it
  // when an answer comes, which keeps one load under way at a time.
  bool answered = true;
  ads.attach(ad, AdEvent::Loaded, [&](const AdEventArgs&) {
    run.answers.emplace_back("loaded");
    answered = true;
  });
  ads.attach(ad, AdEvent::FailedToLoad, [&](const AdEventArgs& args) {
    run.answers.push_back(args.message);
    answered = true;
  });
  // Ends when enough answers are in, so it relies on each load being answered; while the network
  // is offline that answer is the time-out.
  while (static_cast<int>(run.answers.size()) < loads) {
    if (answered) ads.load(ad, {});
    // Cleared before the hand-over, so an answer arriving in this same frame is not lost.
    answered = false;
    clock += kFrame;
    ads.advance_clock(clock);
    ads.hand_over_events();
    // The comparison adds 1 for a frame spent offline and 0 otherwise.
    run.offline_frames += ads.reachability() == NetworkReachability::NotReachable;
  }
  return run;
}

TEST(FlakyAdNetwork, MixesEveryAnswerTheSameWayForTheSameSeed) {
  // The seeds and this number belong together: seed 7 has to produce all three answers within 40
  // loads, and seed 8 a different sequence. A change in how the service draws its random numbers
  // may call for other seeds.
  constexpr int kLoads = 40;
  const FlakyRun first = run_flaky(7, kLoads);
  EXPECT_EQ(first.answers, run_flaky(7, kLoads).answers);
  EXPECT_NE(first.answers, run_flaky(8, kLoads).answers);
  for (const char* answer : {"loaded", "No fill", "Network error: the request timed out"}) {
    EXPECT_NE(std::find(first.answers.begin(), first.answers.end(), answer), first.answers.end())
        << answer;
  }
  EXPECT_GT(first.offline_frames, 0) << "the network drops out now and then";
}

}  // namespace
}  // namespace platform
