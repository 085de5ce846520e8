#pragma once

#include <optional>
#include <string>

#include "game/ads/ad_units.hpp"
#include "platform/ads/ad_request.hpp"
#include "platform/ads/ad_types.hpp"
#include "platform/core/behaviour.hpp"

namespace platform {
class Engine;
}

namespace game {

/// Which screen a RewardedVideo object is on; it chooses the reward's log line.
enum class ActiveScene { MainMenu = 0, Selection = 1, Level = 2, Gameplay = 3 };

/// RewardedVideo's class-wide state, shared by every object that carries it
/// for the whole run.
struct RewardedVideoStatics {
  /// The unit to use (a setting).
  std::string DefaultRewardedVideoID{kTestRewardedUnit};
  /// The unit chosen at the first start-up.
  std::string RewardedInterstitialFinal;
  /// The unit of the current rewarded ad.
  std::string adUnitId;
  std::optional<platform::AdHandle> rewardedAd;
  /// Set by the first start-up of any RewardedVideo in the run.
  bool FirstTimeFlag = false;
};

/// A stand-alone rewarded ad, independent of the ad manager: the first
/// object that starts in a run loads one ad a second later; any object can
/// show it. Its handlers only log, so after one ad no further ad is loaded.
class RewardedVideo : public platform::Behaviour {
 public:
  static RewardedVideoStatics& statics(platform::Engine& engine);

  void read_fields(platform::FieldReader& fields) override;
  void start() override;
  [[nodiscard]] const platform::OperationTable& operations() const override;

  /// The same child-safe request as the ad manager's.
  [[nodiscard]] platform::AdRequest CreateAdRequest() const;
  void CreateAndLoadRewardedAd();
  void ShowRewardedAd();
  void HandleRewardedAdLoaded(const platform::AdEventArgs& args);
  void HandleRewardedAdFailedToLoad(const platform::AdEventArgs& args);
  void HandleRewardedAdOpening(const platform::AdEventArgs& args);
  void HandleRewardedAdFailedToShow(const platform::AdEventArgs& args);
  void HandleRewardedAdClosed(const platform::AdEventArgs& args);
  void OnSuccess(const platform::AdEventArgs& args);

  ActiveScene activeScene = ActiveScene::MainMenu;
};

}  // namespace game
