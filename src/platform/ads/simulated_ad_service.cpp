#include "platform/ads/simulated_ad_service.hpp"

#include "platform/core/log.hpp"
#include "platform/time/game_time.hpp"

namespace platform {

namespace {

// Frame times are sums of a fixed step; this absorbs their rounding.
constexpr double kTimeEpsilon = 1e-9;
constexpr std::string_view kNotReadyMessage = "The ad is not ready to be shown";

std::string_view event_name(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded:
      return "Loaded";
    case AdEvent::FailedToLoad:
      return "FailedToLoad";
    case AdEvent::Opening:
      return "Opening";
    case AdEvent::Closed:
      return "Closed";
    case AdEvent::LeftApplication:
      return "LeftApplication";
    case AdEvent::FailedToShow:
      return "FailedToShow";
    case AdEvent::EarnedReward:
      return "EarnedReward";
  }
  return "?";
}

std::string flag(bool value) {
  return value ? "true" : "false";
}

std::string name_of(AdHandle ad) {
  std::string name = "#";
  name += std::to_string(ad.id);
  return name;
}

}  // namespace

SimulatedAdService::SimulatedAdService(Log& log, SimulatedAdSettings settings)
    : log_(log), settings_(std::move(settings)) {}

// --- consent and initialisation ---------------------------------------------

void SimulatedAdService::set_chartboost_data_use_consent(DataUseConsent consent) {
  consent_.chartboost_data_use = consent;
  record(std::string("set_chartboost_data_use_consent ") +
         (consent == DataUseConsent::Behavioral ? "Behavioral" : "NonBehavioral"));
}

void SimulatedAdService::set_applovin_user_consent(bool consents) {
  consent_.applovin_user_consent = consents;
  record("set_applovin_user_consent " + flag(consents));
}

void SimulatedAdService::set_mediated_network_gdpr_consent(bool consents) {
  consent_.mediated_network_gdpr_consent = consents;
  record("set_mediated_network_gdpr_consent " + flag(consents));
}

void SimulatedAdService::set_adcolony_gdpr_required(bool required) {
  consent_.adcolony_gdpr_required = required;
  record("set_adcolony_gdpr_required " + flag(required));
}

void SimulatedAdService::set_adcolony_gdpr_consent_string(std::string_view consent) {
  consent_.adcolony_consent_string = std::string(consent);
  record("set_adcolony_gdpr_consent_string " + std::string(consent));
}

void SimulatedAdService::initialize(std::function<void()> on_complete) {
  record("initialize");
  if (!settings_.initialization_completes) return;
  after(settings_.initialization_seconds, std::move(on_complete));
}

void SimulatedAdService::set_ios_app_pause_on_background(bool pause) {
  consent_.ios_app_pause_on_background = pause;
  record("set_ios_app_pause_on_background " + flag(pause));
}

// --- ads ----------------------------------------------------------------------

AdHandle SimulatedAdService::create(Kind kind, std::string_view unit, std::string call) {
  const AdHandle ad{next_ad_++};
  ads_.emplace(ad.id, Ad{.kind = kind, .unit = std::string(unit)});
  call.append(" ").append(unit).append(" -> ").append(name_of(ad));
  record(std::move(call));
  return ad;
}

AdHandle SimulatedAdService::create_banner(std::string_view unit, AdSize /*size*/,
                                           AdPosition position) {
  // Every banner of this service is a smart banner; only the edge varies.
  return create(Kind::Banner, unit,
                std::string("create_banner ") + (position == AdPosition::Top ? "top" : "bottom"));
}

AdHandle SimulatedAdService::create_interstitial(std::string_view unit) {
  return create(Kind::Interstitial, unit, "create_interstitial");
}

AdHandle SimulatedAdService::create_rewarded(std::string_view unit) {
  return create(Kind::Rewarded, unit, "create_rewarded");
}

SimulatedAdService::Ad* SimulatedAdService::find(AdHandle ad) {
  auto it = ads_.find(ad.id);
  return it == ads_.end() ? nullptr : &it->second;
}

const SimulatedAdService::Ad* SimulatedAdService::find(AdHandle ad) const {
  auto it = ads_.find(ad.id);
  return it == ads_.end() ? nullptr : &it->second;
}

void SimulatedAdService::attach(AdHandle ad, AdEvent event, AdEventHandler handler) {
  record("attach " + name_of(ad) + " " + std::string(event_name(event)));
  if (Ad* a = find(ad)) a->handlers[event] = std::move(handler);
}

void SimulatedAdService::detach(AdHandle ad, AdEvent event) {
  record("detach " + name_of(ad) + " " + std::string(event_name(event)));
  if (Ad* a = find(ad)) a->handlers.erase(event);
}

void SimulatedAdService::load(AdHandle ad, const AdRequest& request) {
  record("load " + name_of(ad));
  Ad* a = find(ad);
  if (a == nullptr) return;
  loads_.push_back({.ad = ad, .unit = a->unit, .request = request});
  a->state = LoadState::Loading;
  const std::uint64_t number = ++a->load_number;
  after(settings_.load_seconds, [this, ad, number] { finish_load(ad, number); });
}

void SimulatedAdService::finish_load(AdHandle ad, std::uint64_t load_number) {
  Ad* a = find(ad);
  if (a == nullptr || a->load_number != load_number || a->state != LoadState::Loading) return;
  if (settings_.failing_units.contains(a->unit)) {
    a->state = LoadState::Failed;
    raise(ad, AdEvent::FailedToLoad, {.message = settings_.failure_message});
    return;
  }
  a->state = LoadState::Loaded;
  if (a->kind == Kind::Banner && !a->hidden) log_.info("Ad: banner " + a->unit + " shown");
  raise(ad, AdEvent::Loaded);
}

bool SimulatedAdService::is_loaded(AdHandle ad) const {
  const Ad* a = find(ad);
  return a != nullptr && a->state == LoadState::Loaded;
}

bool SimulatedAdService::visible(AdHandle ad) const {
  const Ad* a = find(ad);
  if (a == nullptr) return false;
  if (a->kind == Kind::Banner) return a->state == LoadState::Loaded && !a->hidden;
  return covering_ && covering_->ad == ad;
}

std::string SimulatedAdService::unit_of(AdHandle ad) const {
  const Ad* a = find(ad);
  return a == nullptr ? std::string() : a->unit;
}

void SimulatedAdService::set_hidden(Ad& banner, bool hidden) {
  const bool was_visible = banner.state == LoadState::Loaded && !banner.hidden;
  banner.hidden = hidden;
  const bool now_visible = banner.state == LoadState::Loaded && !banner.hidden;
  if (was_visible != now_visible) {
    log_.info("Ad: banner " + banner.unit + (now_visible ? " shown" : " hidden"));
  }
}

void SimulatedAdService::show(AdHandle ad) {
  record("show " + name_of(ad));
  Ad* a = find(ad);
  if (a == nullptr) return;
  if (a->kind == Kind::Banner) {
    set_hidden(*a, false);
  } else if (a->state == LoadState::Loaded) {
    show_full_screen(ad, *a);
  } else if (a->kind == Kind::Rewarded) {
    after(0, [this, ad] {
      raise(ad, AdEvent::FailedToShow, {.message = std::string(kNotReadyMessage)});
    });
  }
  // An interstitial that is not loaded shows nothing and reports nothing.
}

void SimulatedAdService::show_full_screen(AdHandle ad, Ad& state) {
  // An ad is shown once; showing it again needs a new load.
  state.state = LoadState::None;
  covering_ = Covering{.ad = ad, .until = now_ + settings_.show_seconds};
  log_.info(std::string("Ad: ") + (state.kind == Kind::Rewarded ? "rewarded " : "interstitial ") +
            state.unit + " shown");
  after(0, [this, ad] { raise(ad, AdEvent::Opening); });
  after(settings_.show_seconds, [this, ad] { close_full_screen(ad); });
}

void SimulatedAdService::close_full_screen(AdHandle ad) {
  Ad* a = find(ad);
  if (a == nullptr) return;
  if (covering_ && covering_->ad == ad) covering_.reset();
  log_.info(std::string("Ad: ") + (a->kind == Kind::Rewarded ? "rewarded " : "interstitial ") +
            a->unit + " closed");
  // The reward comes before the close, as the ad networks report it.
  if (a->kind == Kind::Rewarded && settings_.rewarded_watched_to_end) {
    raise(ad, AdEvent::EarnedReward, {.reward = settings_.reward});
  }
  raise(ad, AdEvent::Closed);
}

void SimulatedAdService::hide(AdHandle ad) {
  record("hide " + name_of(ad));
  if (Ad* a = find(ad); a != nullptr && a->kind == Kind::Banner) set_hidden(*a, true);
}

void SimulatedAdService::destroy(AdHandle ad) {
  record("destroy " + name_of(ad));
  Ad* a = find(ad);
  if (a == nullptr) return;
  if (a->kind == Kind::Banner) set_hidden(*a, true);
  if (covering_ && covering_->ad == ad) covering_.reset();
  ads_.erase(ad.id);
}

void SimulatedAdService::click(AdHandle banner) {
  record("click " + name_of(banner));
  if (!visible(banner)) return;
  after(0, [this, banner] {
    raise(banner, AdEvent::Opening);
    raise(banner, AdEvent::LeftApplication);
    raise(banner, AdEvent::Closed);
  });
}

// --- delivery ---------------------------------------------------------------

void SimulatedAdService::after(double seconds, std::function<void()> action) {
  due_.push({.at = now_ + seconds, .sequence = next_sequence_++, .action = std::move(action)});
}

void SimulatedAdService::raise(AdHandle ad, AdEvent event, AdEventArgs args) {
  Ad* a = find(ad);
  if (a == nullptr) return;
  auto it = a->handlers.find(event);
  if (it == a->handlers.end() || !it->second) return;
  // A copy: the handler may detach itself or destroy its ad.
  const AdEventHandler handler = it->second;
  args.sender = ad;
  handler(args);
}

void SimulatedAdService::run_frame(const GameTime& time) {
  now_ = time.time;
  // What handlers start now waits for the next frame.
  const std::uint64_t limit = next_sequence_;
  while (!due_.empty() && due_.top().at <= now_ + kTimeEpsilon && due_.top().sequence < limit) {
    const std::function<void()> action = due_.top().action;
    due_.pop();
    action();
  }
}

std::optional<AdCover> SimulatedAdService::cover() const {
  if (!covering_) return std::nullopt;
  const Ad* a = find(covering_->ad);
  if (a == nullptr) return std::nullopt;
  return AdCover{.kind = a->kind == Kind::Rewarded ? "rewarded" : "interstitial",
                 .unit = a->unit,
                 .seconds_left = covering_->until - now_};
}

}  // namespace platform
