#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/ad_request.hpp"
#include "platform/ads/ad_types.hpp"

namespace platform {

/// A full-screen ad that covers the game right now, for a front end that
/// draws it itself (a real ad network draws its own and reports none).
struct AdCover {
  std::string kind;  ///< "interstitial" or "rewarded"
  std::string unit;
  double seconds_left = 0;   ///< until the ad closes by itself
  double seconds_total = 0;  ///< how long it stays up in all
};

/// A banner on screen right now, for a front end that draws it itself.
struct AdBannerShown {
  AdPosition position = AdPosition::Top;
};

/// The mobile advertising service: initialisation, the consent settings of
/// the ad networks it mediates, and banner, interstitial and rewarded ads.
///
/// A service may raise its events on a thread of its own, as ad networks do;
/// the game never sees them there. Nothing is reported from inside a call:
/// every event and the initialisation callback wait for hand_over_events,
/// which the engine calls once per frame on the game's thread. Events raised
/// while it hands over wait for the next frame.
///
/// The service keeps its own clock, apart from game time, which stands still
/// while a full-screen ad covers the game: real time in a window, the run's
/// clock headless (so that headless runs repeat exactly).
class AdService {
 public:
  virtual ~AdService() = default;

  // --- consent of the mediated networks; set before initialise -------------
  virtual void set_chartboost_data_use_consent(DataUseConsent consent) = 0;
  /// Chartboost's children's privacy setting: the app is directed at children.
  virtual void set_chartboost_child_directed(bool child_directed) = 0;
  virtual void set_applovin_user_consent(bool consents) = 0;
  /// AppLovin's flag for a user below the age of consent.
  virtual void set_applovin_age_restricted_user(bool age_restricted) = 0;
  /// The GDPR consent of the fourth mediated network, which takes a plain flag.
  virtual void set_mediated_network_gdpr_consent(bool consents) = 0;
  virtual void set_adcolony_gdpr_required(bool required) = 0;
  virtual void set_adcolony_gdpr_consent_string(std::string_view consent) = 0;
  /// AdColony's children's privacy framework applies.
  virtual void set_adcolony_coppa_required(bool required) = 0;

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
  /// Reports Loaded or FailedToLoad, the latter at the latest after
  /// load_timeout_seconds (a load started without network always fails so).
  /// A banner that has loaded is visible unless it was hidden.
  virtual void load(AdHandle ad, const AdRequest& request) = 0;
  /// How long a load may go unanswered before it fails as timed out.
  [[nodiscard]] virtual double load_timeout_seconds() const = 0;
  /// True only when the ad can be shown now: loaded, not yet shown, and not
  /// expired (a loaded full-screen ad expires an hour after it loaded).
  [[nodiscard]] virtual bool is_loaded(AdHandle ad) const = 0;
  /// A banner becomes visible; a full-screen ad covers the screen and
  /// reports Opening, then (rewarded, watched to the end) EarnedReward, then
  /// Closed. A full-screen ad that is not loaded, or shown while another
  /// covers the screen, is refused: it reports FailedToShow.
  virtual void show(AdHandle ad) = 0;
  /// Banners only: changes visibility, nothing else.
  virtual void hide(AdHandle ad) = 0;
  /// Releases the ad; it reports nothing afterwards. A full-screen ad on
  /// screen stays there until its time is up, as the network's own screen does.
  virtual void destroy(AdHandle ad) = 0;

  // --- frame ---------------------------------------------------------------
  /// Frame start: the service's clock reads `clock` seconds. A full-screen
  /// ad whose time is up leaves the screen here; its events wait for the
  /// hand-over.
  virtual void advance_clock(double clock) = 0;
  /// Frame phase: hands the game, on the calling thread, every event due by
  /// the clock, in the order of due time, then of raising.
  virtual void hand_over_events() = 0;
  /// The full-screen ad covering the game, if any. While there is one the
  /// game is paused, as a device pauses an app under an ad.
  [[nodiscard]] virtual std::optional<AdCover> cover() const = 0;
  /// The banner on screen, if any, where the front end is to draw it (a real
  /// ad network draws its own and reports none).
  [[nodiscard]] virtual std::optional<AdBannerShown> banner_shown() const { return std::nullopt; }
  /// The player tapped the full-screen ad covering the game, at a point of
  /// the view given as fractions (x right, y down). A network that draws its
  /// own screen hears its taps itself and ignores this.
  virtual void tap_cover(float /*x*/, float /*y*/) {}
};

}  // namespace platform
