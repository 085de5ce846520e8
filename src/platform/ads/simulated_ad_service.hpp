#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_report_queue.hpp"
#include "platform/ads/ad_reporter.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/ads/flaky_network.hpp"
#include "platform/ads/simulated_ad_settings.hpp"

namespace platform {

class Log;

/// One load request, as the ad network received it.
struct AdLoad {
  AdHandle ad;
  std::string unit;
  AdRequest request;
};

/// An ad network that runs inside the game and repeats exactly on its clock:
/// loads take `load_seconds` (or fail: no fill, no network, a time-out), a
/// full-screen ad covers the screen for `show_seconds`, a loaded ad expires.
/// Its events are raised on a worker thread, as a real network raises them
/// (inline where the build has no threads), and reach the game only at the
/// hand-over. It writes each request with its extras and flags, each load,
/// show, close and failure as one log line ("Ad: interstitial <unit>
/// shown"), and keeps every call it receives so tests can check what the
/// game asked for and in which order.
class SimulatedAdService final : public AdService {
 public:
  explicit SimulatedAdService(Log& log, SimulatedAdSettings settings = {},
                              ReportThread thread = build_report_thread());
  ~SimulatedAdService() override;
  SimulatedAdService(const SimulatedAdService&) = delete;
  SimulatedAdService& operator=(const SimulatedAdService&) = delete;

  /// Read at each request: a change applies to the requests that follow.
  SimulatedAdSettings& settings() { return settings_; }
  void set_reachability(NetworkReachability reachability) { reachability_ = reachability; }
  /// The player taps a visible banner: it leads to the advertiser's page
  /// (Opening, then LeftApplication carrying the page's address) and the
  /// player comes back (Closed).
  void click(AdHandle banner);

  /// Every call received, oldest first, as "<operation> <arguments>"; ads
  /// are named "#<handle id>". Queries are not recorded.
  [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }
  [[nodiscard]] const MediatedConsent& consent() const { return consent_; }
  [[nodiscard]] const std::vector<AdLoad>& loads() const { return loads_; }
  /// A banner on screen, or a full-screen ad covering it.
  [[nodiscard]] bool visible(AdHandle ad) const;
  /// The unit of a live ad; empty for a destroyed or unknown one.
  [[nodiscard]] std::string unit_of(AdHandle ad) const;

  // AdService
  void set_chartboost_data_use_consent(DataUseConsent consent) override;
  void set_chartboost_child_directed(bool child_directed) override;
  void set_applovin_user_consent(bool consents) override;
  void set_applovin_age_restricted_user(bool age_restricted) override;
  void set_mediated_network_gdpr_consent(bool consents) override;
  void set_adcolony_gdpr_required(bool required) override;
  void set_adcolony_gdpr_consent_string(std::string_view consent) override;
  void set_adcolony_coppa_required(bool required) override;
  void initialize(std::function<void()> on_complete) override;
  void set_ios_app_pause_on_background(bool pause) override;
  [[nodiscard]] NetworkReachability reachability() const override;
  AdHandle create_banner(std::string_view unit, AdSize size, AdPosition position) override;
  AdHandle create_interstitial(std::string_view unit) override;
  AdHandle create_rewarded(std::string_view unit) override;
  void attach(AdHandle ad, AdEvent event, AdEventHandler handler) override;
  void detach(AdHandle ad, AdEvent event) override;
  void load(AdHandle ad, const AdRequest& request) override;
  [[nodiscard]] double load_timeout_seconds() const override {
    return settings_.load_timeout_seconds;
  }
  [[nodiscard]] bool is_loaded(AdHandle ad) const override;
  void show(AdHandle ad) override;
  void hide(AdHandle ad) override;
  void destroy(AdHandle ad) override;
  void advance_clock(double clock) override;
  void hand_over_events() override;
  [[nodiscard]] std::optional<AdCover> cover() const override;
  [[nodiscard]] std::optional<AdBannerShown> banner_shown() const override;
  /// A tap on the card's "Learn more" raises LeftApplication with the
  /// advertiser's page, once per showing; it reaches the game when the card
  /// has gone (the game is paused under it). Elsewhere on the card: nothing.
  void tap_cover(float x, float y) override;

 private:
  enum class Kind { Banner, Interstitial, Rewarded };
  enum class State { None, Loading, Loaded, Failed, Showing, Shown, Expired };
  struct Ad {
    Kind kind;
    std::string unit;
    State state = State::None;
    /// Counts loads, so the answer to a superseded load is dropped.
    std::uint64_t load_number = 0;
    double loaded_at = 0;
    bool hidden = false;                    ///< banners: hidden by request
    AdPosition position = AdPosition::Top;  ///< banners: the edge of the screen
    std::map<AdEvent, AdEventHandler> handlers{};
  };
  /// The full-screen ad on screen. Its time runs from the first frame it
  /// covers; it stays until then even if the game destroys it.
  struct Covering {
    AdHandle ad;
    Kind kind;
    std::string unit;
    std::optional<double> until{};
    bool left_application = false;
  };
  /// How the network answers one load: after how long, and with which failure.
  struct LoadAnswer {
    double seconds = 0;
    std::optional<std::string> failure;
  };

  AdHandle create(Kind kind, std::string_view unit, std::string call);
  Ad* find(AdHandle ad);
  [[nodiscard]] const Ad* find(AdHandle ad) const;
  void record(std::string call) { calls_.push_back(std::move(call)); }
  /// "interstitial <unit>", as the log names an ad.
  [[nodiscard]] static std::string label(Kind kind, const std::string& unit);
  [[nodiscard]] static std::string label(const Ad& ad) { return label(ad.kind, ad.unit); }
  [[nodiscard]] LoadAnswer answer_load(const Ad& ad);
  /// Sends a report to the raising thread; returns its sequence number.
  std::uint64_t raise_at(double due, AdReport report);
  void raise_event_at(double due, AdHandle ad, AdEvent event, AdEventArgs args = {});
  /// On the game's thread, at the hand-over: applies the report, then calls
  /// the handler the ad has for it now, if any.
  void deliver(const AdReport& report);
  void finish_load(Ad& ad, const AdReport& report);
  void refuse_show(AdHandle handle, const Ad& ad, std::string_view reason);
  /// Frame start: times the ad from the first frame it covers, and takes it
  /// off the screen once its time is up.
  void run_cover();
  void expire_loaded_ads();
  /// Sets a banner's hidden flag and logs when that changes what is on screen.
  void set_hidden(Ad& banner, bool hidden);

  Log& log_;
  SimulatedAdSettings settings_;
  NetworkReachability reachability_;
  std::optional<FlakyNetwork> flaky_;
  MediatedConsent consent_;
  std::vector<std::string> calls_;
  std::vector<AdLoad> loads_;
  std::map<std::uint64_t, Ad> ads_;
  std::uint64_t next_ad_ = 1;
  std::uint64_t next_sequence_ = 0;
  /// Initialisation callbacks, by the sequence number of their report.
  std::map<std::uint64_t, std::function<void()>> initializations_;
  std::optional<Covering> covering_;
  double clock_ = 0;
  AdReportQueue queue_;
  // Last: its thread stops before the queue and the rest go.
  std::unique_ptr<AdReporter> reporter_;
};

}  // namespace platform
