// The ad manager on the main menu: singleton, start-up, consent and retries.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "ad_play.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/menus/main_menu.hpp"
#include "platform/core/object.hpp"
#include "support/fixtures.hpp"

namespace {

using platform::DataUseConsent;
using platform::NetworkReachability;

// Adds nothing to the base fixture and serves to group these tests under their own suite name. The
// game, the simulated ad service and the helpers that open the menu all come from the base.
class AdManagerStartUp : public test::AdPlay {};

TEST_F(AdManagerStartUp, FirstMenuStartTellsTheNetworksTheAppIsForChildrenThenLoadsEveryAdKind) {
  open_menu();
  EXPECT_TRUE(game_.logged("Package Name IS :com.tidewell.game"));
  // The whole record is compared, order included, so one additional, missing or moved call fails
  // the test. All eight consent settings have to stand before initialize, and no ad may be created
  // or loaded yet.
  EXPECT_EQ(ads_.calls(), (std::vector<std::string>{
                              "set_chartboost_data_use_consent NonBehavioral",
                              "set_chartboost_child_directed true",
                              "set_applovin_user_consent false",
                              "set_applovin_age_restricted_user true",
                              "set_mediated_network_gdpr_consent false",
                              "set_adcolony_gdpr_required true",
                              "set_adcolony_gdpr_consent_string 0",
                              "set_adcolony_coppa_required true",
                              "initialize",
                              "set_ios_app_pause_on_background true",
                          }));
  // So far initialisation has only been requested; its completion arrives after the simulated
  // service's initialization_seconds of game time.
  EXPECT_FALSE(manager().initialized);

  game_.run_for(ads_.settings().initialization_seconds);
  EXPECT_TRUE(manager().initialized);
  EXPECT_EQ(manager().interstitialCounter, 0);
  // Stops the test here if the count is wrong, because the indexing below would otherwise read
  // past the end. The indices follow the order in which the loads were requested.
  ASSERT_EQ(ads_.loads().size(), 3u);
  EXPECT_EQ(ads_.loads()[0].unit, "ca-app-pub-3940256099942544/1033173712");
  EXPECT_EQ(ads_.loads()[1].unit, "ca-app-pub-3940256099942544/6300978111");
  EXPECT_EQ(ads_.loads()[2].unit, "ca-app-pub-3940256099942544/5224354917");

  game_.run_for(ads_.settings().load_seconds);
  EXPECT_TRUE(ads_.visible(*statics().bannerView));
  EXPECT_TRUE(game_.logged("HandleAdLoaded event received"));
  EXPECT_TRUE(game_.logged("HandleInterstitialLoaded event received"));
  EXPECT_TRUE(game_.logged("RewardedAdLoaded event received"));
}

/// A consent the store may hold under "ConsentSet"; empty: absent.
struct ConsentCase {
  const char* name;
  std::optional<int> stored;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConsentCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ConsentCase& consent, std::ostream* out) {
  *out << "consent " << consent.name;
}

class ConsentTable : public test::AdPlay, public testing::WithParamInterface<ConsentCase> {};

// A children's game: whatever the store holds, no network may personalise.
TEST_P(ConsentTable, NetworksAndEveryRequestStayChildSafe) {
  const ConsentCase& c = GetParam();
  // Written before the menu opens, so that the value is already in the store when start-up tells
  // the networks about consent. The Absent case skips the write, which is not the same as storing
  // 0.
  if (c.stored) game_.prefs().set_int("ConsentSet", *c.stored);
  open_menu_initialised();

  const platform::MediatedConsent& told = ads_.consent();
  EXPECT_EQ(told.chartboost_data_use, DataUseConsent::NonBehavioral);
  EXPECT_EQ(told.chartboost_child_directed, true);
  EXPECT_EQ(told.applovin_user_consent, false);
  EXPECT_EQ(told.applovin_age_restricted_user, true);
  EXPECT_EQ(told.mediated_network_gdpr_consent, false);
  EXPECT_EQ(told.adcolony_gdpr_required, true);
  EXPECT_EQ(told.adcolony_consent_string, "0");
  EXPECT_EQ(told.adcolony_coppa_required, true);

  // Also keeps the loop below from passing without having checked a single request.
  ASSERT_EQ(ads_.loads().size(), 3u);
  for (const platform::AdLoad& load : ads_.loads()) {
    EXPECT_EQ(load.request.keywords, (std::vector<std::string>{"game"})) << load.unit;
    EXPECT_EQ(load.request.extras, (std::map<std::string, std::string>{{"npa", "1"}})) << load.unit;
    EXPECT_EQ(load.request.tag_for_child_directed_treatment, true) << load.unit;
    EXPECT_EQ(load.request.max_ad_content_rating, platform::MaxAdContentRating::G) << load.unit;
  }
  // Compares presence only: start-up must not create the key in the Absent case, nor remove it in
  // the other three.
  EXPECT_EQ(game_.prefs().has_key("ConsentSet"), c.stored.has_value()) << "never written";
}

INSTANTIATE_TEST_SUITE_P(ConsentSet, ConsentTable,
                         testing::Values(ConsentCase{"Absent", std::nullopt}, ConsentCase{"One", 1},
                                         ConsentCase{"Zero", 0}, ConsentCase{"Two", 2}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(AdManagerStartUp, WithoutNetworkRetriesEveryFiveSecondsUntilReachable) {
  ads_.set_reachability(NetworkReachability::NotReachable);
  open_menu();
  EXPECT_TRUE(manager().initializedCalled);
  game_.run_for(9.9);  // the retry at 5 s found no network either
  EXPECT_TRUE(ads_.calls().empty()) << "no request without network";
  // The flag stays true while a retry is waiting, although initialize has not reached the service.
  // It drops to false once the request goes out, and initialized turns true only on completion.
  EXPECT_TRUE(manager().initializedCalled);

  ads_.set_reachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  game_.run_for(0.2);  // the next retry, at 10 s
  EXPECT_EQ(count_calls("initialize"), 1);
  EXPECT_FALSE(manager().initializedCalled);
  // Long enough for several more five-second retries, so a count still at 1 shows that the
  // retrying ended with the successful attempt.
  game_.run_for(20);
  EXPECT_EQ(count_calls("initialize"), 1);
  EXPECT_TRUE(manager().initialized);
}

TEST_F(AdManagerStartUp, ReturningToTheMenuWhileARetryWaitsAddsNoSecondRetry) {
  ads_.set_reachability(NetworkReachability::NotReachable);
  open_menu();  // the retry waits until 5 s
  game_.run_for(2);
  game_.load(1);
  game_.step();
  game_.load(0);  // the menu tries again at 2 s: a second retry would run at 7 s
  game_.step();
  // Brings the clock to about 6 s, so the retry at 5 s still finds no network. With the network
  // back from here on, a second retry at 7 s would show up as an initialize call before 9.5 s.
  game_.run_for(4);
  ads_.set_reachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  game_.run_for(3.5);  // 9.5 s: the one retry, at 5 s, found no network and waits until 10 s
  EXPECT_EQ(count_calls("initialize"), 0);
  game_.run_for(1);
  EXPECT_EQ(count_calls("initialize"), 1);
}

TEST_F(AdManagerStartUp, SecondManagerGoesAtOnceAndTheFirstKeepsItsState) {
  open_menu_initialised();
  game::MobAdsNetwork* first = &manager();
  // Hidden before leaving the menu, so that a visible banner at the end can only come from the
  // start-up on return.
  manager().HideBanner();
  EXPECT_FALSE(ads_.visible(*statics().bannerView));

  game_.load(1);
  game_.step();
  game_.load(0);
  game_.step();
  int managers = 0;
  game_.engine().for_each_object(
      [&](platform::GameObject& o) { managers += o.find<game::MobAdsNetwork>() != nullptr; });
  EXPECT_EQ(managers, 1);
  EXPECT_EQ(&manager(), first);
  EXPECT_TRUE(manager().initialized);
  EXPECT_EQ(count_calls("initialize"), 1);
  // The menu's start-up shows the banner again.
  EXPECT_EQ(manager().statusOfBanner, game::BannerStatus::Show);
  EXPECT_TRUE(ads_.visible(*statics().bannerView));
  // The banner shown again is the one created at first; coming back to the menu must not create
  // another.
  EXPECT_EQ(count_calls("create_banner"), 1);
}

TEST_F(AdManagerStartUp, BeforeInitialisationHideIsRecordedAndShowChangesNothing) {
  open_menu();
  // Hide comes first so that the status tells the two calls apart: had showBanner taken effect, it
  // would read Show.
  manager().HideBanner();
  manager().showBanner();
  EXPECT_EQ(manager().statusOfBanner, game::BannerStatus::Hide);
  EXPECT_FALSE(statics().bannerView.has_value());

  // Initialisation loads the banner; its loaded event hides it at once.
  game_.run_for(ads_.settings().initialization_seconds + ads_.settings().load_seconds + 0.1);
  ASSERT_TRUE(statics().bannerView.has_value());
  EXPECT_FALSE(ads_.visible(*statics().bannerView));
  // A recorded call carries its arguments after the name, so only the name and the following space
  // are compared.
  EXPECT_EQ(ads_.calls().back().substr(0, 5), "hide ");
}

TEST_F(AdManagerStartUp, ShowBannerAfterInitialisationWithoutBannerLoadsOne) {
  open_menu();
  // Cleared after the menu has opened but before initialisation completes, since completion is
  // what would load the banner.
  manager().bannerUsed = false;
  game_.run_for(ads_.settings().initialization_seconds + 0.1);
  EXPECT_FALSE(statics().bannerView.has_value());
  manager().HideBanner();  // nothing to hide: only recorded
  EXPECT_EQ(count_calls("hide"), 0);
  manager().showBanner();
  EXPECT_EQ(count_calls("create_banner"), 1);
  EXPECT_EQ(manager().statusOfBanner, game::BannerStatus::Show);
}

TEST_F(AdManagerStartUp, FailedBannerIsOnlyLoggedAndNotReplaced) {
  // Set before the menu opens, so that the banner's very first load already fails.
  ads_.settings().failing_units = {"ca-app-pub-3940256099942544/6300978111"};
  open_menu_initialised();
  EXPECT_TRUE(game_.logged("HandleFailedToReceiveAd event received with message: No fill"));
  manager().showBanner();
  game_.run_for(2);
  // The failed banner keeps its handle, as the next line relies on, and showBanner therefore
  // creates no second one.
  EXPECT_EQ(count_calls("create_banner"), 1);
  EXPECT_FALSE(ads_.visible(*statics().bannerView));
}

TEST_F(AdManagerStartUp, BannerTapWritesItsEventLines) {
  open_menu_initialised();
  ads_.click(*statics().bannerView);
  // Ad events reach the game in a frame's hand-over, so a frame has to pass before the log is
  // read.
  game_.step();
  EXPECT_TRUE(game_.logged("HandleAdOpened event received"));
  EXPECT_TRUE(game_.logged("HandleAdLeftApplication event received"));
  EXPECT_TRUE(game_.logged("HandleAdClosed event received"));
}

TEST_F(AdManagerStartUp, RateUsOpensTheStoreApp) {
  open_menu();
  manager().RateUs();
  EXPECT_TRUE(game_.logged("Open link: market://details?id=com.tidewell.game"));
}

TEST_F(AdManagerStartUp, AManagerWithoutPackageNameSaysSo) {
  game_.load(1);
  // Built in code outside the menu scene, so nothing has given this manager a package name.
  game_.engine().create_object("AdManager").add<game::MobAdsNetwork>();
  game_.step();
  EXPECT_TRUE(game_.logged("Enter a valid package name in inspector view!"));
  EXPECT_FALSE(game_.logged("Package Name IS :"));
}

TEST(AdManagerMissing, MenuWithoutAdManagerRunsWithoutAds) {
  test::GameHarness game({.scene = 0, .content = test::fixture_dir("menu_without_ads")});
  game.run_for(2);
  // The cast to a reference throws if the harness runs on another kind of ad service, so the empty
  // call list is sure to be the simulated one's.
  const auto& ads = dynamic_cast<platform::SimulatedAdService&>(game.engine().ads());
  EXPECT_TRUE(ads.calls().empty());
  EXPECT_TRUE(game.logged("No ad manager: the main menu has no 'AdManager' with MobAdsNetwork"));
  EXPECT_TRUE(game.behaviour<game::MainMenu>("Menu")->check);
}

}  // namespace
