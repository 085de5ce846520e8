#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/ad_service.hpp"

namespace platform {

class Log;

/// How the simulated ad network behaves. Times are game seconds.
struct SimulatedAdSettings {
  double initialization_seconds = 0.5;
  /// False: the service never reports that initialisation is complete.
  bool initialization_completes = true;
  double load_seconds = 1.0;
  /// Ads of these units fail to load, with `failure_message`.
  std::set<std::string> failing_units;
  std::string failure_message = "No fill";
  /// How long a full-screen ad covers the screen before it reports closed.
  double show_seconds = 3.0;
  /// Whether the player watches a rewarded ad to its end (and earns `reward`)
  /// or closes it early.
  bool rewarded_watched_to_end = true;
  AdReward reward{.type = "Reward", .amount = 1};
};

/// The consent settings the game passed on to the mediated networks; each
/// stays empty until set.
struct MediatedConsent {
  std::optional<DataUseConsent> chartboost_data_use;
  std::optional<bool> applovin_user_consent;
  std::optional<bool> mediated_network_gdpr_consent;
  std::optional<bool> adcolony_gdpr_required;
  std::optional<std::string> adcolony_consent_string;
  std::optional<bool> ios_app_pause_on_background;
};

/// One load request, as the ad network received it.
struct AdLoad {
  AdHandle ad;
  std::string unit;
  AdRequest request;
};

/// An ad network that runs inside the game, deterministic on game time:
/// loads take `load_seconds`, a full-screen ad covers the screen for
/// `show_seconds`. It writes what it shows to the log ("Ad: interstitial
/// <unit> shown"), and keeps every call it receives so tests can check what
/// the game asked for and in which order.
class SimulatedAdService final : public AdService {
 public:
  explicit SimulatedAdService(Log& log, SimulatedAdSettings settings = {});

  SimulatedAdSettings& settings() { return settings_; }
  void set_reachability(NetworkReachability reachability) { reachability_ = reachability; }
  /// The player taps a visible banner: it opens the advertiser's page
  /// (Opening, LeftApplication) and the player comes back (Closed).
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
  void set_applovin_user_consent(bool consents) override;
  void set_mediated_network_gdpr_consent(bool consents) override;
  void set_adcolony_gdpr_required(bool required) override;
  void set_adcolony_gdpr_consent_string(std::string_view consent) override;
  void initialize(std::function<void()> on_complete) override;
  void set_ios_app_pause_on_background(bool pause) override;
  [[nodiscard]] NetworkReachability reachability() const override { return reachability_; }
  AdHandle create_banner(std::string_view unit, AdSize size, AdPosition position) override;
  AdHandle create_interstitial(std::string_view unit) override;
  AdHandle create_rewarded(std::string_view unit) override;
  void attach(AdHandle ad, AdEvent event, AdEventHandler handler) override;
  void detach(AdHandle ad, AdEvent event) override;
  void load(AdHandle ad, const AdRequest& request) override;
  [[nodiscard]] bool is_loaded(AdHandle ad) const override;
  void show(AdHandle ad) override;
  void hide(AdHandle ad) override;
  void destroy(AdHandle ad) override;
  void run_frame(const GameTime& time) override;
  [[nodiscard]] std::optional<AdCover> cover() const override;

 private:
  enum class Kind { Banner, Interstitial, Rewarded };
  enum class LoadState { None, Loading, Loaded, Failed };
  struct Ad {
    Kind kind;
    std::string unit;
    LoadState state = LoadState::None;
    /// Counts loads, so the end of a superseded load is ignored.
    std::uint64_t load_number = 0;
    bool hidden = false;  ///< banners: hidden by request
    std::map<AdEvent, AdEventHandler> handlers{};
  };
  struct Due {
    double at;
    std::uint64_t sequence;
    std::function<void()> action;
    bool operator>(const Due& o) const { return at != o.at ? at > o.at : sequence > o.sequence; }
  };
  struct Covering {
    AdHandle ad;
    double until;
  };

  AdHandle create(Kind kind, std::string_view unit, std::string call);
  Ad* find(AdHandle ad);
  [[nodiscard]] const Ad* find(AdHandle ad) const;
  void record(std::string call) { calls_.push_back(std::move(call)); }
  void after(double seconds, std::function<void()> action);
  /// Calls the ad's handler of `event`, if it still has one.
  void raise(AdHandle ad, AdEvent event, AdEventArgs args = {});
  void finish_load(AdHandle ad, std::uint64_t load_number);
  void show_full_screen(AdHandle ad, Ad& state);
  void close_full_screen(AdHandle ad);
  /// Sets a banner's hidden flag and logs when that changes what is on screen.
  void set_hidden(Ad& banner, bool hidden);

  Log& log_;
  SimulatedAdSettings settings_;
  NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
  MediatedConsent consent_;
  std::vector<std::string> calls_;
  std::vector<AdLoad> loads_;
  std::map<std::uint64_t, Ad> ads_;
  std::uint64_t next_ad_ = 1;
  std::priority_queue<Due, std::vector<Due>, std::greater<>> due_;
  std::uint64_t next_sequence_ = 0;
  std::optional<Covering> covering_;
  double now_ = 0;
};

}  // namespace platform
