// The ad manager's interstitials: rotation through the units, failures,
// show requests, and the loading screen that asks for them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ad_play.hpp"
#include "platform/time/game_time.hpp"

namespace {

using Units = std::vector<std::string>;

const std::string kA = "ca-app-pub-0000000000000001/0000000001";
const std::string kB = "ca-app-pub-0000000000000001/0000000002";
const std::string kC = "ca-app-pub-0000000000000001/0000000003";

class InterstitialRotation : public test::AdPlay {
 protected:
  /// Opens the menu with these units in place of the scene's, then lets the
  /// first interstitial load.
  void open_with(Units units) {
    open_menu();
    manager().InterstitialIds = std::move(units);
    game_.run_for(ads_.settings().initialization_seconds + ads_.settings().load_seconds + 0.1);
  }
  Units interstitials() const { return loaded_units("create_interstitial"); }
  /// Opens the menu with A, B and C and lets A's load start; its answer is
  /// lost on its way, so the manager never hears it.
  void start_a_load_never_answered() {
    ads_.settings().no_fill = true;
    open_menu();
    manager().InterstitialIds = {kA, kB, kC};
    game_.run_for(ads_.settings().initialization_seconds + 0.1);
    ads_.detach(*statics().interstitial, platform::AdEvent::FailedToLoad);
  }
  void show_and_close() {
    manager().ShowInterstitial();
    watch_ad();
  }
};

TEST_F(InterstitialRotation, ClosingEachAdLoadsTheNextUnitAndWrapsAround) {
  open_with({kA, kB, kC});
  EXPECT_EQ(interstitials(), (Units{kA}));
  show_and_close();
  EXPECT_TRUE(game_.logged("Ad: interstitial " + kA + " shown"));
  EXPECT_TRUE(game_.logged("HandleInterstitialOpened event received"));
  EXPECT_TRUE(game_.logged("HandleInterstitialClosed event received"));
  EXPECT_EQ(interstitials(), (Units{kA, kB}));
  show_and_close();
  show_and_close();
  EXPECT_EQ(interstitials(), (Units{kA, kB, kC, kA}));
  EXPECT_EQ(manager().interstitialCounter, 0);
}

TEST_F(InterstitialRotation, FailedLoadWaitsForTheNextShowRequestWhichMovesOn) {
  ads_.settings().failing_units = {kA};
  open_with({kA, kB, kC});
  EXPECT_TRUE(game_.logged("HandleInterstitialFailedToLoad event received with message: No fill"));
  EXPECT_EQ(count_calls("detach"), 5) << "the failed ad's five handlers";
  game_.run_for(5);
  EXPECT_EQ(interstitials(), (Units{kA})) << "no retry of its own";

  manager().ShowInterstitial();  // shows nothing, loads B
  EXPECT_EQ(count_calls("show"), 0);
  EXPECT_EQ(interstitials(), (Units{kA, kB}));
  game_.run_for(ads_.settings().load_seconds + 0.1);
  manager().ShowInterstitial();
  EXPECT_TRUE(game_.logged("Ad: interstitial " + kB + " shown"));
}

// A slow network: the load under way is left to finish instead of being
// restarted at every request, and the next request shows it.
TEST_F(InterstitialRotation, ShowRequestWhileLoadingKeepsTheLoadAndTheNextRequestShowsIt) {
  ads_.settings().load_seconds = ads_.settings().slow_load_seconds;
  open_menu();
  manager().InterstitialIds = {kA, kB, kC};
  game_.run_for(ads_.settings().initialization_seconds + 0.1);  // A is loading
  const platform::AdHandle loading_a = *statics().interstitial;
  manager().ShowInterstitial();
  game_.run_for(2);
  manager().ShowInterstitial();
  EXPECT_EQ(ads_.unit_of(loading_a), kA) << "not destroyed";
  EXPECT_EQ(interstitials(), (Units{kA}));
  game_.run_for(ads_.settings().load_seconds);
  manager().ShowInterstitial();
  EXPECT_TRUE(game_.logged("Ad: interstitial " + kA + " shown"));
}

// A load the service never answers is given up once it is older than the
// service's time-out: the next request moves on to the next unit.
TEST_F(InterstitialRotation, LoadNeverAnsweredIsReplacedAfterTheTimeOut) {
  start_a_load_never_answered();
  game_.run_for(ads_.load_timeout_seconds() - 1);
  manager().ShowInterstitial();
  EXPECT_EQ(interstitials(), (Units{kA})) << "still younger than the time-out";
  game_.run_for(1);
  manager().ShowInterstitial();
  EXPECT_EQ(interstitials(), (Units{kA, kB}));
}

// The time-out's edge: a load exactly as old as the time-out is given up, one
// a hair younger is still waited for.
TEST_F(InterstitialRotation, ALoadAsOldAsTheTimeOutIsGivenUpAndAYoungerOneIsNot) {
  start_a_load_never_answered();
  game_.run_for(2);
  ASSERT_TRUE(statics().interstitial_loading_since.has_value());
  const double age = game_.engine().time().real_time - *statics().interstitial_loading_since;

  ads_.settings().load_timeout_seconds = std::nextafter(age, age + 1);
  manager().ShowInterstitial();
  EXPECT_EQ(interstitials(), (Units{kA})) << "younger than the time-out by a hair";
  ads_.settings().load_timeout_seconds = age;
  manager().ShowInterstitial();
  EXPECT_EQ(interstitials(), (Units{kA, kB})) << "as old as the time-out";
}

TEST_F(InterstitialRotation, ExpiredAdIsNotShownAndTheNextRequestLoadsTheNextUnit) {
  ads_.settings().expiry_seconds = 5;  // the hour, shortened
  open_with({kA, kB});
  game_.run_for(ads_.settings().expiry_seconds);
  EXPECT_TRUE(game_.logged("Ad: interstitial " + kA + " expired"));
  manager().ShowInterstitial();
  EXPECT_EQ(count_calls("show"), 0);
  EXPECT_EQ(interstitials(), (Units{kA, kB}));
}

TEST_F(InterstitialRotation, OneUnitIsReloadedEveryTime) {
  open_with({kA});
  show_and_close();
  EXPECT_EQ(manager().interstitialCounter, 0);
  show_and_close();
  EXPECT_EQ(manager().interstitialCounter, 0);
  EXPECT_EQ(interstitials(), (Units{kA, kA, kA}));
}

TEST_F(InterstitialRotation, WithoutNetworkOnlyALoadedAdIsShown) {
  ads_.settings().failing_units = {kA};
  open_with({kA, kB});
  ads_.set_reachability(platform::NetworkReachability::NotReachable);
  manager().ShowInterstitial();
  EXPECT_EQ(interstitials(), (Units{kA})) << "nothing loads without network";

  ads_.set_reachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  manager().ShowInterstitial();
  game_.run_for(ads_.settings().load_seconds + 0.1);
  ads_.set_reachability(platform::NetworkReachability::NotReachable);
  manager().ShowInterstitial();
  EXPECT_TRUE(game_.logged("Ad: interstitial " + kB + " shown"));
}

TEST_F(InterstitialRotation, NoUnitsLoadNothing) {
  open_with({});
  manager().ShowInterstitial();
  game_.run_for(5);
  EXPECT_EQ(count_calls("create_interstitial"), 0);
  EXPECT_TRUE(game_.logged("RewardedAdLoaded event received")) << "the other ads still load";
}

TEST_F(InterstitialRotation, IndexOutsideTheListTakesTheRotationStep) {
  open_with({kA, kB, kC});
  manager().LoadInterstitial(-1);
  manager().LoadInterstitial(3);
  EXPECT_EQ(interstitials(), (Units{kA, kB, kC}));
}

// The loading screen asks for the ad once, when its slider is full, and
// loads the level in the same frame without waiting for it.
TEST_F(InterstitialRotation, LoadingScreenShowsTheAdAndLoadsTheLevel) {
  open_menu_initialised();
  game_.run_for(2);
  game_.tap("Play");
  game_.step();
  game_.tap("LevelButton1");
  ASSERT_EQ(game_.engine().scene(), 2);
  game_.run_until([&] { return game_.engine().scene() != 2; }, 5);
  EXPECT_EQ(game_.engine().scene(), 3);
  EXPECT_TRUE(ads_.cover().has_value()) << "the ad covers the level's first frames";
  EXPECT_EQ(count_calls("show"), 1);
  watch_ad();
  EXPECT_EQ(count_calls("show"), 1);
  EXPECT_EQ(interstitials().size(), 2u) << "the next one loads after the close";
}

TEST_F(InterstitialRotation, LoadingScreenBeforeInitialisationShowsNothing) {
  ads_.set_reachability(platform::NetworkReachability::NotReachable);
  open_menu();
  game_.state().SelectionJ = 4;
  game_.load(2);
  game_.run_until([&] { return game_.engine().scene() != 2; }, 5);
  EXPECT_EQ(game_.engine().scene(), 6);
  EXPECT_TRUE(ads_.calls().empty());
}

}  // namespace
