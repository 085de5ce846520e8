#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

/// One ad of the ad service (a banner, an interstitial or a rewarded ad).
/// A handle of an ad that was destroyed stays harmless: calls with it do nothing.
struct AdHandle {
  std::uint64_t id = 0;
  bool operator==(const AdHandle&) const = default;
};

/// The events an ad reports. Banners and interstitials report Loaded,
/// FailedToLoad, Opening, Closed and LeftApplication; rewarded ads report
/// Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward and Closed.
enum class AdEvent {
  Loaded,
  FailedToLoad,
  Opening,
  Closed,
  LeftApplication,
  FailedToShow,
  EarnedReward
};

/// What the player earned by watching a rewarded ad to its end.
struct AdReward {
  std::string type;
  double amount = 0;
};

/// The arguments of an event: the ad that raised it, the service's message
/// for the two failures, the reward for EarnedReward.
struct AdEventArgs {
  AdHandle sender{};
  std::string message{};
  AdReward reward{};
};

/// Called on the game's thread, in the frame phase that hands over ad events.
using AdEventHandler = std::function<void(const AdEventArgs&)>;

/// A banner as wide as the screen, its height chosen by the service.
enum class AdSize { SmartBanner };
enum class AdPosition { Top, Bottom };

/// How the device reaches the internet; the values are those of the platform query.
enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

/// Chartboost's data-use consent: may it show ads based on behaviour?
enum class DataUseConsent { NonBehavioral = 0, Behavioral = 1 };

}  // namespace platform
