#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/ad_request.hpp"
#include "platform/ads/ad_types.hpp"

namespace platform {

struct GameTime;

/// A full-screen ad that covers the game right now, for a front end that
/// draws it itself (a real ad network draws its own and reports none).
struct AdCover {
  std::string kind;  ///< "interstitial" or "rewarded"
  std::string unit;
  double seconds_left = 0;  ///< until the ad closes by itself
};

/// The mobile advertising service: initialisation, the consent settings of
/// the ad networks it mediates, and banner, interstitial and rewarded ads.
///
/// Nothing is reported from inside a call: every event and the
/// initialisation callback are queued and delivered by run_frame, which the
/// engine calls once per frame on the game's thread. Events raised while
/// run_frame delivers wait for the next frame.
class AdService {
 public:
  virtual ~AdService() = default;

  // --- consent of the mediated networks; set before initialise -------------
  virtual void set_chartboost_data_use_consent(DataUseConsent consent) = 0;
  virtual void set_applovin_user_consent(bool consents) = 0;
  /// The GDPR consent of the fourth mediated network, which takes a plain flag.
  virtual void set_mediated_network_gdpr_consent(bool consents) = 0;
  virtual void set_adcolony_gdpr_required(bool required) = 0;
  virtual void set_adcolony_gdpr_consent_string(std::string_view consent) = 0;

  /// Starts the service; `on_complete` is called once, when it is ready.
  virtual void initialize(std::function<void()> on_complete) = 0;
  /// Whether the app pauses while a full-screen ad covers it (iOS only).
  virtual void set_ios_app_pause_on_background(bool pause) = 0;
  [[nodiscard]] virtual NetworkReachability reachability() const = 0;

  // --- ads -----------------------------------------------------------------
  /// A created ad loads nothing until asked.
  virtual AdHandle create_banner(std::string_view unit, AdSize size, AdPosition position) = 0;
  virtual AdHandle create_interstitial(std::string_view unit) = 0;
  virtual AdHandle create_rewarded(std::string_view unit) = 0;
  /// One handler per event of an ad; attaching again replaces it, and a
  /// detached handler is no longer called.
  virtual void attach(AdHandle ad, AdEvent event, AdEventHandler handler) = 0;
  virtual void detach(AdHandle ad, AdEvent event) = 0;
  /// Reports Loaded or FailedToLoad. A banner that has loaded is visible
  /// unless it was hidden.
  virtual void load(AdHandle ad, const AdRequest& request) = 0;
  /// True only when the ad can be shown now.
  [[nodiscard]] virtual bool is_loaded(AdHandle ad) const = 0;
  /// A banner becomes visible; a full-screen ad covers the screen and
  /// reports Opening, then (rewarded, watched to the end) EarnedReward, then
  /// Closed. A rewarded ad that cannot show reports FailedToShow.
  virtual void show(AdHandle ad) = 0;
  /// Banners only: changes visibility, nothing else.
  virtual void hide(AdHandle ad) = 0;
  /// Releases the ad; it reports nothing afterwards.
  virtual void destroy(AdHandle ad) = 0;

  // --- frame ---------------------------------------------------------------
  /// Frame phase: delivers the events that are due, on the calling thread.
  virtual void run_frame(const GameTime& time) = 0;
  /// The full-screen ad covering the game, if the front end must draw it.
  [[nodiscard]] virtual std::optional<AdCover> cover() const = 0;
};

}  // namespace platform
