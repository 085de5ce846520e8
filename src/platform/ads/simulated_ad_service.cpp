/*
 * Plays an ad network in memory, timed by the clock the game passes in. A request becomes a report
 * with a due time, which goes through the reporter into a queue until the game collects it. Each
 * frame calls advance_clock first, to move outages, the cover and expiry on, and then
 * hand_over_events, which delivers what is due by that same clock. Showing and expiring change an
 * ad's state directly, while the result of a load is applied only at delivery. The full-screen
 * cover holds its own handle, kind and unit, so it can outlast its ad's entry in the map.
 */
#include "platform/ads/simulated_ad_service.hpp"

#include "platform/ads/ad_card_layout.hpp"
#include "platform/ads/ad_description.hpp"
#include "platform/base/log.hpp"

namespace platform {

namespace {

constexpr std::string_view kNotReadyMessage = "The ad is not ready to be shown";
constexpr std::string_view kAlreadyShowingMessage = "Another ad is already showing";
constexpr std::string_view kTimedOutMessage = "Network error: the request timed out";

std::string flag(bool value) {
  return value ? "true" : "false";
}

std::string name_of(AdHandle ad) {
  std::string name = "#";
  name += std::to_string(ad.id);
  return name;
}

// Picks out the two events that end a load; deliver applies its stale-load check to these alone.
bool answers_a_load(AdEvent event) {
  return event == AdEvent::Loaded || event == AdEvent::FailedToLoad;
}

}  // namespace

// Reachability is read from settings_ because the parameter has already been moved from, which
// relies on settings_ being declared first. It is copied once, so later changes go through
// set_reachability and not through settings(). The reporter's callback keeps a pointer to this
// object and may run on the worker thread, so it does nothing but post to the queue.
SimulatedAdService::SimulatedAdService(Log& log, SimulatedAdSettings settings, ReportThread thread)
    : log_(log),
      settings_(std::move(settings)),
      reachability_(settings_.reachability),
      reporter_(make_ad_reporter(thread, [this](AdReport r) { queue_.post(std::move(r)); })) {
  // The seed is read only here; setting it later through settings() does not make the network
  // flaky.
  if (settings_.flaky_seed) flaky_.emplace(*settings_.flaky_seed);
}

SimulatedAdService::~SimulatedAdService() = default;

// --- consent and initialisation ---------------------------------------------

void SimulatedAdService::set_chartboost_data_use_consent(DataUseConsent consent) {
  consent_.chartboost_data_use = consent;
  record(std::string("set_chartboost_data_use_consent ") +
         (consent == DataUseConsent::Behavioral ? "Behavioral" : "NonBehavioral"));
}

void SimulatedAdService::set_chartboost_child_directed(bool child_directed) {
  consent_.chartboost_child_directed = child_directed;
  record("set_chartboost_child_directed " + flag(child_directed));
}

void SimulatedAdService::set_applovin_user_consent(bool consents) {
  consent_.applovin_user_consent = consents;
  record("set_applovin_user_consent " + flag(consents));
}

void SimulatedAdService::set_applovin_age_restricted_user(bool age_restricted) {
  consent_.applovin_age_restricted_user = age_restricted;
  record("set_applovin_age_restricted_user " + flag(age_restricted));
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

void SimulatedAdService::set_adcolony_coppa_required(bool required) {
  consent_.adcolony_coppa_required = required;
  record("set_adcolony_coppa_required " + flag(required));
}

void SimulatedAdService::initialize(std::function<void()> on_complete) {
  record("initialize");
  log_.info("Ad: initialise, the mediated networks told: " + describe(consent_));
  double seconds = settings_.initialization_seconds;
  // A flaky network is late to initialise now and then, but never fails to:
  // what it leaves unanswered are loads.
  if (flaky_ && flaky_->next_answer() != FlakyNetwork::Answer::Fills) {
    seconds = settings_.slow_load_seconds;
  }
  // The callback is dropped in this case. A flaky network has already drawn its answer above, from
  // the same stream as the loads, so switching completion off does not shift the answers later
  // loads get.
  if (!settings_.initialization_completes) return;
  const std::uint64_t sequence =
      raise_at(clock_ + seconds, {.kind = AdReport::Kind::InitializationComplete});
  // Storing the callback after the report is sent is early enough: deliver looks it up only during
  // hand_over_events, even if the worker has posted the report by then.
  initializations_.emplace(sequence, std::move(on_complete));
}

void SimulatedAdService::set_ios_app_pause_on_background(bool pause) {
  consent_.ios_app_pause_on_background = pause;
  record("set_ios_app_pause_on_background " + flag(pause));
}

NetworkReachability SimulatedAdService::reachability() const {
  // An outage of the flaky network overrides whatever set_reachability chose.
  if (flaky_ && flaky_->offline()) return NetworkReachability::NotReachable;
  return reachability_;
}

// --- ads ----------------------------------------------------------------------

AdHandle SimulatedAdService::create(Kind kind, std::string_view unit, std::string call) {
  // Ids start at 1 and are not reused, so a default handle (id 0) or one of a destroyed ad finds
  // nothing.
  const AdHandle ad{next_ad_++};
  ads_.emplace(ad.id, Ad{.kind = kind, .unit = std::string(unit)});
  call.append(" ").append(unit).append(" -> ").append(name_of(ad));
  record(std::move(call));
  return ad;
}

AdHandle SimulatedAdService::create_banner(std::string_view unit, AdSize /*size*/,
                                           AdPosition position) {
  // Every banner of this service is a smart banner; only the edge varies.
  const AdHandle banner =
      create(Kind::Banner, unit,
             std::string("create_banner ") + (position == AdPosition::Top ? "top" : "bottom"));
  find(banner)->position = position;
  return banner;
}

AdHandle SimulatedAdService::create_interstitial(std::string_view unit) {
  return create(Kind::Interstitial, unit, "create_interstitial");
}

AdHandle SimulatedAdService::create_rewarded(std::string_view unit) {
  return create(Kind::Rewarded, unit, "create_rewarded");
}

// Null for an unknown or destroyed ad. The pointer stays valid while other ads come and go, since
// map entries do not move, but not past the erasure of its own ad.
SimulatedAdService::Ad* SimulatedAdService::find(AdHandle ad) {
  auto it = ads_.find(ad.id);
  return it == ads_.end() ? nullptr : &it->second;
}

const SimulatedAdService::Ad* SimulatedAdService::find(AdHandle ad) const {
  auto it = ads_.find(ad.id);
  return it == ads_.end() ? nullptr : &it->second;
}

std::string SimulatedAdService::label(Kind kind, const std::string& unit) {
  switch (kind) {
    case Kind::Banner:
      return "banner " + unit;
    case Kind::Interstitial:
      return "interstitial " + unit;
    case Kind::Rewarded:
      return "rewarded " + unit;
  }
  return unit;
}

void SimulatedAdService::attach(AdHandle ad, AdEvent event, AdEventHandler handler) {
  record("attach " + name_of(ad) + " " + std::string(event_name(event)));
  // Replaces an earlier handler for the same event. Handlers are looked up at delivery, so one
  // attached after load still receives that load's answer.
  if (Ad* a = find(ad)) a->handlers[event] = std::move(handler);
}

void SimulatedAdService::detach(AdHandle ad, AdEvent event) {
  record("detach " + name_of(ad) + " " + std::string(event_name(event)));
  if (Ad* a = find(ad)) a->handlers.erase(event);
}

// Decides the whole outcome when the load is requested; a network that drops out or returns
// afterwards does not change it. The order of the checks also keeps the random stream steady: a
// load without network draws no answer, while one that fails through no_fill or failing_units
// does.
SimulatedAdService::LoadAnswer SimulatedAdService::answer_load(const Ad& ad) {
  const auto timed_out = [this] {
    return LoadAnswer{settings_.load_timeout_seconds, std::string(kTimedOutMessage)};
  };
  if (reachability() == NetworkReachability::NotReachable) return timed_out();
  const FlakyNetwork::Answer answer = flaky_ ? flaky_->next_answer() : FlakyNetwork::Answer::Fills;
  if (answer == FlakyNetwork::Answer::NoAnswer) return timed_out();
  if (answer == FlakyNetwork::Answer::NoFill || settings_.no_fill ||
      settings_.failing_units.contains(ad.unit)) {
    return {settings_.load_seconds, settings_.failure_message};
  }
  const double seconds =
      answer == FlakyNetwork::Answer::Slow ? settings_.slow_load_seconds : settings_.load_seconds;
  // A slow answer that would arrive at or after the limit becomes a time-out at the limit. With
  // the defaults 10 is below 30, so a slow load still succeeds after 10 seconds; with
  // slow_load_seconds at 40 it would fail after 30.
  if (seconds >= settings_.load_timeout_seconds) return timed_out();
  return {seconds, std::nullopt};
}

void SimulatedAdService::load(AdHandle ad, const AdRequest& request) {
  record("load " + name_of(ad));
  Ad* a = find(ad);
  if (a == nullptr) return;
  loads_.push_back({.ad = ad, .unit = a->unit, .request = request});
  log_.info("Ad: " + label(*a) + " load requested: " + describe(request));
  // A new load also takes a loaded ad back to Loading, so a visible banner is off the screen until
  // the answer is delivered.
  a->state = State::Loading;
  const LoadAnswer answer = answer_load(*a);
  // The raised load number marks older answers as stale. A load at 0.0 is due at 1.0 as number 1;
  // a second at 0.5 is due at 1.5 as number 2, and when report 1 arrives deliver sees 1 against 2
  // and drops it.
  raise_at(clock_ + answer.seconds,
           {.ad = ad,
            .event = answer.failure ? AdEvent::FailedToLoad : AdEvent::Loaded,
            .load_number = ++a->load_number,
            .args = {.message = answer.failure.value_or("")}});
}

void SimulatedAdService::finish_load(Ad& ad, const AdReport& report) {
  if (report.event == AdEvent::FailedToLoad) {
    ad.state = State::Failed;
    log_.info("Ad: " + label(ad) + " failed to load: " + report.args.message);
    return;
  }
  ad.state = State::Loaded;
  // Expiry counts from the due time and not from the frame that delivered the report, so it does
  // not depend on frame length: due at 1.0 and delivered at 1.02, the ad still expires at 3601.0
  // by default.
  ad.loaded_at = report.due;
  log_.info("Ad: " + label(ad) + " loaded");
  // A banner needs no show call: loading alone puts it on screen unless it was hidden before.
  if (ad.kind == Kind::Banner && !ad.hidden) log_.info("Ad: " + label(ad) + " shown");
}

bool SimulatedAdService::is_loaded(AdHandle ad) const {
  const Ad* a = find(ad);
  return a != nullptr && a->state == State::Loaded;
}

bool SimulatedAdService::visible(AdHandle ad) const {
  const Ad* a = find(ad);
  if (a == nullptr) return false;
  if (a->kind == Kind::Banner) return a->state == State::Loaded && !a->hidden;
  return covering_ && covering_->ad == ad;
}

std::string SimulatedAdService::unit_of(AdHandle ad) const {
  const Ad* a = find(ad);
  return a == nullptr ? std::string() : a->unit;
}

void SimulatedAdService::set_hidden(Ad& banner, bool hidden) {
  const bool was_visible = banner.state == State::Loaded && !banner.hidden;
  // Kept even when the banner is not loaded, so one hidden early stays off the screen once its
  // load arrives.
  banner.hidden = hidden;
  const bool now_visible = banner.state == State::Loaded && !banner.hidden;
  if (was_visible != now_visible) {
    log_.info("Ad: " + label(banner) + (now_visible ? " shown" : " hidden"));
  }
}

void SimulatedAdService::show(AdHandle ad) {
  record("show " + name_of(ad));
  Ad* a = find(ad);
  if (a == nullptr) return;
  if (a->kind == Kind::Banner) {
    set_hidden(*a, false);
    return;
  }
  // One full-screen ad at a time, and only one that has loaded (and not
  // expired); an ad is shown once, another show needs a new load.
  if (covering_) {
    // This is tested before the ad's own state, and a refusal leaves that state alone: a loaded ad
    // turned away here can still be shown once the cover has gone.
    refuse_show(ad, *a, kAlreadyShowingMessage);
    return;
  }
  if (a->state != State::Loaded) {
    refuse_show(ad, *a, kNotReadyMessage);
    return;
  }
  // Leaving Loaded is what uses the ad up; it also keeps expire_loaded_ads from touching an ad
  // that is on screen.
  a->state = State::Showing;
  // The end time stays empty here; run_cover sets it at the next frame start.
  covering_ = Covering{.ad = ad, .kind = a->kind, .unit = a->unit};
  log_.info("Ad: " + label(*a) + " shown");
  raise_event_at(clock_, ad, AdEvent::Opening);
}

void SimulatedAdService::refuse_show(AdHandle handle, const Ad& ad, std::string_view reason) {
  log_.info("Ad: " + label(ad) + " failed to show: " + std::string(reason));
  raise_event_at(clock_, handle, AdEvent::FailedToShow, {.message = std::string(reason)});
}

void SimulatedAdService::hide(AdHandle ad) {
  record("hide " + name_of(ad));
  if (Ad* a = find(ad); a != nullptr && a->kind == Kind::Banner) set_hidden(*a, true);
}

void SimulatedAdService::destroy(AdHandle ad) {
  record("destroy " + name_of(ad));
  Ad* a = find(ad);
  if (a == nullptr) return;
  // Hiding first logs a visible banner as hidden before its entry disappears.
  if (a->kind == Kind::Banner) set_hidden(*a, true);
  // Reports still on their way to this ad find no entry in deliver and are dropped. A cover it put
  // up stays until its time is over.
  ads_.erase(ad.id);
}

void SimulatedAdService::click(AdHandle banner) {
  record("click " + name_of(banner));
  if (!visible(banner)) return;
  // All three reports are due at the same moment, so the order of these calls, kept in their
  // sequence numbers, is what tells them apart.
  raise_event_at(clock_, banner, AdEvent::Opening);
  raise_event_at(clock_, banner, AdEvent::LeftApplication, {.message = settings_.advertiser_link});
  raise_event_at(clock_, banner, AdEvent::Closed);
}

void SimulatedAdService::tap_cover(float x, float y) {
  if (!covering_ || covering_->left_application || !kAdCardLink.contains(x, y)) return;
  record("tap cover link " + name_of(covering_->ad));
  covering_->left_application = true;
  // Named from the cover's own copy, because the game may have destroyed the ad by now.
  log_.info("Ad: " + label(covering_->kind, covering_->unit) + " leads to " +
            settings_.advertiser_link);
  raise_event_at(clock_, covering_->ad, AdEvent::LeftApplication,
                 {.message = settings_.advertiser_link});
}

// --- clock and hand-over ------------------------------------------------------

std::uint64_t SimulatedAdService::raise_at(double due, AdReport report) {
  report.due = due;
  // Loads, shows and initialisations share this one counter, so a number identifies a single
  // report and can serve as the key for an initialisation callback.
  report.sequence = next_sequence_++;
  // Copied out before the report is moved into the reporter.
  const std::uint64_t sequence = report.sequence;
  reporter_->send(std::move(report));
  return sequence;
}

void SimulatedAdService::raise_event_at(double due, AdHandle ad, AdEvent event, AdEventArgs args) {
  raise_at(due, {.ad = ad, .event = event, .args = std::move(args)});
}

void SimulatedAdService::run_cover() {
  if (!covering_) return;
  if (!covering_->until) {
    // Shown during the frame at 10.0 with the next frame starting at 10.02, a three-second ad ends
    // at 13.02. The closing reports are sent now with that due time, so changing show_seconds or
    // the reward later does not affect this showing.
    const double until = clock_ + settings_.show_seconds;
    covering_->until = until;
    // The reward comes before the close, as the ad networks report it.
    if (covering_->kind == Kind::Rewarded && settings_.rewarded_watched_to_end) {
      raise_event_at(until, covering_->ad, AdEvent::EarnedReward, {.reward = settings_.reward});
    }
    raise_event_at(until, covering_->ad, AdEvent::Closed);
  }
  // An end within kAdClockRounding of the clock counts as reached, so a small rounding error does
  // not hold the cover for another frame.
  if (clock_ + kAdClockRounding < *covering_->until) return;
  log_.info("Ad: " + label(covering_->kind, covering_->unit) + " closed");
  // The entry is missing if the game destroyed the ad under its cover; the cover is removed either
  // way.
  if (Ad* a = find(covering_->ad)) a->state = State::Shown;
  covering_.reset();
}

void SimulatedAdService::expire_loaded_ads() {
  for (auto& [id, ad] : ads_) {
    // Banners do not expire, and an ad that is showing has already left Loaded.
    if (ad.kind == Kind::Banner || ad.state != State::Loaded) continue;
    if (clock_ + kAdClockRounding < ad.loaded_at + settings_.expiry_seconds) continue;
    // No event is raised: the game notices only through is_loaded turning false or a refused show.
    ad.state = State::Expired;
    log_.info("Ad: " + label(ad) + " expired");
  }
}

void SimulatedAdService::advance_clock(double clock) {
  // Set first, since the steps below time their work and their reports by it. The reporter gets
  // the clock last, once this frame's reports have been sent.
  clock_ = clock;
  if (flaky_) flaky_->advance_clock(clock);
  run_cover();
  expire_loaded_ads();
  reporter_->advance(clock);
}

void SimulatedAdService::hand_over_events() {
  // Gives the reporter the chance to post what is due by this clock before the queue is read;
  // otherwise a report could arrive a frame late, depending on how the worker thread was
  // scheduled.
  reporter_->catch_up(clock_);
  // What handlers raise now is posted after this take: it waits for the next frame.
  for (const AdReport& report : queue_.take_due(clock_)) deliver(report);
}

void SimulatedAdService::deliver(const AdReport& report) {
  if (report.kind == AdReport::Kind::InitializationComplete) {
    auto it = initializations_.find(report.sequence);
    if (it == initializations_.end()) return;
    // Taken out and erased before the call, so it runs once and may itself call initialize, which
    // adds to the same map.
    const std::function<void()> on_complete = std::move(it->second);
    initializations_.erase(it);
    log_.info("Ad: initialisation complete");
    if (on_complete) on_complete();
    return;
  }
  Ad* a = find(report.ad);
  if (a == nullptr) return;
  if (answers_a_load(report.event)) {
    // Drops the answer to a superseded load, and one for an ad that has since left Loading.
    if (report.load_number != a->load_number || a->state != State::Loading) return;
    // Applied before the handler runs and even without one, so a Loaded handler already sees
    // is_loaded as true and can show the ad at once.
    finish_load(*a, report);
  }
  auto it = a->handlers.find(report.event);
  // An empty handler counts as none, because calling an empty std::function throws.
  if (it == a->handlers.end() || !it->second) return;
  // A copy: the handler may detach itself or destroy its ad.
  const AdEventHandler handler = it->second;
  AdEventArgs args = report.args;
  // The senders of reports leave this field unset; it is filled here for every event.
  args.sender = report.ad;
  handler(args);
}

std::optional<AdCover> SimulatedAdService::cover() const {
  if (!covering_) return std::nullopt;
  // Until run_cover has set the end, the full time is reported. With an end of 13.02 and a clock
  // of 11.02, 2 seconds are left.
  const double left = covering_->until ? *covering_->until - clock_ : settings_.show_seconds;
  return AdCover{.kind = covering_->kind == Kind::Rewarded ? "rewarded" : "interstitial",
                 .unit = covering_->unit,
                 .seconds_left = left,
                 .seconds_total = settings_.show_seconds};
}

std::optional<AdBannerShown> SimulatedAdService::banner_shown() const {
  // The map is ordered by id, so with several banners visible the one created first is reported.
  for (const auto& [id, ad] : ads_) {
    if (ad.kind == Kind::Banner && ad.state == State::Loaded && !ad.hidden) {
      return AdBannerShown{.position = ad.position};
    }
  }
  return std::nullopt;
}

}  // namespace platform
