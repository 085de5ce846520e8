#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "platform/ads/ad_types.hpp"

namespace platform {

/// How the simulated ad network behaves. Times are seconds of the service's
/// own clock (real time in a window, the run's clock headless).
struct SimulatedAdSettings {
  double initialization_seconds = 0.5;
  /// False: the service never reports that initialisation is complete.
  bool initialization_completes = true;
  double load_seconds = 1.0;
  /// How long a load takes on a slow network (a flaky one's slow loads).
  double slow_load_seconds = 10.0;
  /// A load still unanswered after this long fails as timed out; so does
  /// every load started without network, after this long.
  double load_timeout_seconds = 30.0;
  /// A loaded full-screen ad not shown within this long can no longer be.
  double expiry_seconds = 3600.0;
  /// Every load fails with `failure_message`: the network has no ad to give.
  bool no_fill = false;
  /// Ads of these units fail to load, with `failure_message`.
  std::set<std::string> failing_units{};
  std::string failure_message = "No fill";
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  /// How long a full-screen ad covers the screen before it reports closed.
  double show_seconds = 3.0;
  /// Whether the player watches a rewarded ad to its end (and earns `reward`)
  /// or closes it early.
  bool rewarded_watched_to_end = true;
  AdReward reward{.type = "Reward", .amount = 1};
  /// The advertiser's page a tapped ad leads to. The network does not open
  /// it: its LeftApplication event carries it, for the app to open (behind
  /// the app's own gate, in an app for children).
  std::string advertiser_link = "https://ads.example/advertiser";
  /// Set: a flaky network. Drawn from a random source of this seed, each
  /// load fills, finds no fill, is slow, or is never answered (and times
  /// out); the initialisation is now and then slow; the network drops out
  /// for spells of time.
  std::optional<std::uint32_t> flaky_seed{};
};

/// The consent and children's-privacy settings the game passed on to the
/// mediated networks; each stays empty until set.
struct MediatedConsent {
  std::optional<DataUseConsent> chartboost_data_use;
  std::optional<bool> chartboost_child_directed;
  std::optional<bool> applovin_user_consent;
  std::optional<bool> applovin_age_restricted_user;
  std::optional<bool> mediated_network_gdpr_consent;
  std::optional<bool> adcolony_gdpr_required;
  std::optional<std::string> adcolony_consent_string;
  std::optional<bool> adcolony_coppa_required;
  std::optional<bool> ios_app_pause_on_background;
};

}  // namespace platform
