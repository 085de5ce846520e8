#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/ad_units.hpp"
#include "platform/ads/ad_request.hpp"
#include "platform/ads/ad_types.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Engine;
}

namespace game {

/// The visibility of the banner that the game last asked for.
enum class BannerStatus { Show = 0, Hide = 1 };

class MobAdsNetwork;

/// The ad manager's class-wide state: the singleton and the current ad of
/// each kind. It lives for the whole run, whichever copy of the manager runs.
struct MobAdsStatics {
  /// The singleton; empty until the first manager is created.
  platform::Ref<MobAdsNetwork> instance;
  std::optional<platform::AdHandle> bannerView;
  std::optional<platform::AdHandle> interstitial;
  /// When the current interstitial's load began (real time, the ad service's
  /// clock), while the service has not answered it.
  std::optional<double> interstitial_loading_since;
  std::optional<platform::AdHandle> rewardedAd;
};

/// The game's one ad manager. The first copy (on the main menu's "AdManager")
/// is kept across scene loads; copies made when the menu loads again remove
/// themselves at once. It starts the ad service, every network told the app
/// is directed at children, keeps a top banner, one interstitial (rotating
/// through InterstitialIds) and one rewarded ad loaded, and logs every event
/// the service reports.
class MobAdsNetwork : public platform::Behaviour {
 public:
  /// The run's manager, or null (logged as a content fault) when none
  /// exists: the main menu has no "AdManager", or it has gone. Callers test
  /// before they call, and go on without ads.
  static MobAdsNetwork* instance(platform::Engine& engine);
  static MobAdsStatics& statics(platform::Engine& engine);

  void read_fields(platform::FieldReader& fields) override;
  /// The singleton rule.
  void awake() override;
  /// Reports the package-name setting; does not start the ad service.
  void start() override;
  [[nodiscard]] const platform::OperationTable& operations() const override;

  // --- start-up, consent and banner ---------------------------------------
  /// Starts the ad service, the mediated networks told the app is directed
  /// at children; without network, retries 5 real seconds later.
  void InitializeAds();
  platform::Routine InitializeWithTimeDelay();
  void HandleInitializationComplete();
  /// The request of every load: keyword "game", directed at children, rated
  /// for general audiences, non-personalised ("npa" = "1").
  [[nodiscard]] platform::AdRequest CreateAdRequest() const;
  void loadBanner();
  void showBanner();
  void HideBanner();
  void HandleAdLoaded(const platform::AdEventArgs& args);
  void HandleAdFailedToLoad(const platform::AdEventArgs& args);
  void HandleAdOpened(const platform::AdEventArgs& args);
  void HandleAdClosed(const platform::AdEventArgs& args);
  void HandleAdLeftApplication(const platform::AdEventArgs& args);
  /// Opens the app's page in the store app.
  void RateUs();
  /// Opens the advertiser's page a tapped ad led to; the grown-ups' gate
  /// sends it once passed.
  void OpenAdvertiserLink();

  // --- interstitials --------------------------------------------------------
  /// Replaces the interstitial by one for InterstitialIds[id] and loads it;
  /// an index outside the list takes the rotation step instead.
  void LoadInterstitial(int id);
  /// The rotation step: the next unit of the list, after the last the first.
  void LoadInterstitial();
  /// Shows the loaded interstitial; or leaves a load younger than the ad
  /// service's time-out to finish (shown at the next request); or (with
  /// network) starts loading the next unit.
  void ShowInterstitial();
  void HandleInterstitialLoaded(const platform::AdEventArgs& args);
  void HandleInterstitialFailedToLoad(const platform::AdEventArgs& args);
  void HandleInterstitialOpened(const platform::AdEventArgs& args);
  void HandleInterstitialClosed(const platform::AdEventArgs& args);
  void HandleInterstitialLeftApplication(const platform::AdEventArgs& args);

  // --- rewarded ads ---------------------------------------------------------
  void CreateAndLoadRewardedAd();
  /// Shows the rewarded ad: `Success` runs once the reward is earned (at the
  /// end of that frame), `Fail` at once when no ad is ready or when it
  /// cannot show. Either may be empty.
  void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
  void RemoveRewardedEvents();
  void HandleRewardedAdLoaded(const platform::AdEventArgs& args);
  void HandleRewardedAdFailedToLoad(const platform::AdEventArgs& args);
  void HandleRewardedAdOpening(const platform::AdEventArgs& args);
  void HandleRewardedAdFailedToShow(const platform::AdEventArgs& args);
  void HandleRewardedAdClosed(const platform::AdEventArgs& args);
  void OnSuccess(const platform::AdEventArgs& args);
  platform::Routine SuccessCalled();

  // Settings of the scene.
  std::string BannerID{kTestBannerUnit};
  std::string RewardedVideoId{kTestRewardedUnit};
  std::string PackageName;
  std::vector<std::string> InterstitialIds;

  BannerStatus statusOfBanner = BannerStatus::Show;
  /// Index of the interstitial unit chosen by the last rotation step.
  std::int32_t interstitialCounter = -1;
  /// True from the moment the ad service reports that it is ready.
  bool initialized = false;
  /// True while a delayed retry of the initialisation waits.
  bool initializedCalled = false;
  bool bannerUsed = true;
  bool intersitialUsed = true;
  bool rewardedAdUsed = true;
  std::function<void()> successAction;
  std::function<void()> failAction;

 private:
  /// The manager if one is live; silent, for the singleton rule.
  static MobAdsNetwork* live_instance(platform::Engine& engine);
  /// Reachable through the mobile carrier or a local area network.
  [[nodiscard]] bool network_reachable();
  /// The current interstitial's load is under way and younger than the ad
  /// service's time-out: restarting it would only start the wait again.
  [[nodiscard]] bool interstitial_load_under_way();
  /// The interstitial's load was answered (loaded or failed).
  void interstitial_load_answered(platform::AdHandle ad);
  /// Detaches the interstitial or rewarded handlers from `ad`.
  void remove_interstitial_events(platform::AdHandle ad);
  void remove_rewarded_events(platform::AdHandle ad);
  /// An ad wants to take the player out of the game to `link`: the scene's
  /// grown-ups' gate is asked first, and only a grown-up's answer opens it.
  void ask_before_leaving(const std::string& link);

  /// The advertiser's page waiting behind the gate.
  std::string advertiser_link_;
};

}  // namespace game
