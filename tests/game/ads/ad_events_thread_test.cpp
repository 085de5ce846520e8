// The ad network raises its events on a thread of its own; the game must
// receive every one on its own thread, in the frame's hand-over, whatever
// the network's thread is doing meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "game/ads/mob_ads_network.hpp"
#include "platform/ads/simulated_ad_service.hpp"
#include "platform/base/log.hpp"
#include "support/game_harness.hpp"

namespace {

using namespace platform;

/// The simulated network on its worker thread, behind a service that checks
/// every handler and callback of the game when it runs: on the game's
/// thread, inside the hand-over.
class ThreadCheckingAds final : public AdService {
 public:
  explicit ThreadCheckingAds(Log& log) : inner_(log, {}, ReportThread::Worker) {}

  SimulatedAdService& inner() { return inner_; }
  [[nodiscard]] int checked_calls() const { return checked_; }

  void set_chartboost_data_use_consent(DataUseConsent c) override {
    inner_.set_chartboost_data_use_consent(c);
  }
  void set_chartboost_child_directed(bool v) override { inner_.set_chartboost_child_directed(v); }
  void set_applovin_user_consent(bool v) override { inner_.set_applovin_user_consent(v); }
  void set_applovin_age_restricted_user(bool v) override {
    inner_.set_applovin_age_restricted_user(v);
  }
  void set_mediated_network_gdpr_consent(bool v) override {
    inner_.set_mediated_network_gdpr_consent(v);
  }
  void set_adcolony_gdpr_required(bool v) override { inner_.set_adcolony_gdpr_required(v); }
  void set_adcolony_gdpr_consent_string(std::string_view v) override {
    inner_.set_adcolony_gdpr_consent_string(v);
  }
  void set_adcolony_coppa_required(bool v) override { inner_.set_adcolony_coppa_required(v); }
  void initialize(std::function<void()> on_complete) override {
    inner_.initialize([this, on_complete = std::move(on_complete)] {
      check("initialisation complete");
      on_complete();
    });
  }
  void set_ios_app_pause_on_background(bool v) override {
    inner_.set_ios_app_pause_on_background(v);
  }
  [[nodiscard]] NetworkReachability reachability() const override { return inner_.reachability(); }
  AdHandle create_banner(std::string_view unit, AdSize size, AdPosition position) override {
    return inner_.create_banner(unit, size, position);
  }
  AdHandle create_interstitial(std::string_view unit) override {
    return inner_.create_interstitial(unit);
  }
  AdHandle create_rewarded(std::string_view unit) override { return inner_.create_rewarded(unit); }
  void attach(AdHandle ad, AdEvent event, AdEventHandler handler) override {
    inner_.attach(ad, event, [this, event, handler = std::move(handler)](const AdEventArgs& a) {
      check("event " + std::to_string(static_cast<int>(event)));
      handler(a);
    });
  }
  void detach(AdHandle ad, AdEvent event) override { inner_.detach(ad, event); }
  void load(AdHandle ad, const AdRequest& request) override { inner_.load(ad, request); }
  [[nodiscard]] double load_timeout_seconds() const override {
    return inner_.load_timeout_seconds();
  }
  [[nodiscard]] bool is_loaded(AdHandle ad) const override { return inner_.is_loaded(ad); }
  void show(AdHandle ad) override { inner_.show(ad); }
  void hide(AdHandle ad) override { inner_.hide(ad); }
  void destroy(AdHandle ad) override { inner_.destroy(ad); }
  void advance_clock(double clock) override { inner_.advance_clock(clock); }
  void hand_over_events() override {
    handing_over_ = true;
    inner_.hand_over_events();
    handing_over_ = false;
  }
  [[nodiscard]] std::optional<AdCover> cover() const override { return inner_.cover(); }

 private:
  void check(const std::string& what) {
    ++checked_;
    EXPECT_EQ(std::this_thread::get_id(), game_thread_) << what;
    EXPECT_TRUE(handing_over_) << what << " outside the frame's hand-over";
  }

  SimulatedAdService inner_;
  std::thread::id game_thread_ = std::this_thread::get_id();
  bool handing_over_ = false;
  int checked_ = 0;
};

TEST(AdEventsThread, EveryHandlerRunsOnTheGameThreadInsideTheHandOver) {
  Log log;
  ThreadCheckingAds ads(log);
  test::GameHarness game({.scene = 0, .ads = &ads});
  game.run_for(3);  // the menu starts the ads; banner, interstitial and rewarded load
  game.tap("Play");
  game.step();
  game.tap("LevelButton1");
  game.run_until([&] { return game.engine().scene() == 3; }, 5);
  ASSERT_TRUE(ads.cover().has_value()) << "the loading screen showed the interstitial";
  game.run_for(ads.inner().settings().show_seconds + 2);

  game::MobAdsNetwork* manager = game::MobAdsNetwork::instance(game.engine());
  ASSERT_NE(manager, nullptr);
  int rewards = 0;
  manager->ShowRewardedAd([&] { ++rewards; }, {});
  game.run_for(ads.inner().settings().show_seconds + 2);

  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(game.logged("HandleInterstitialClosed event received"));
  // Initialisation, the first three loads, the interstitial's opening and
  // close, its successor's load, the rewarded ad's opening, reward and
  // close, and its successor's load.
  EXPECT_GE(ads.checked_calls(), 11);
}

}  // namespace
