// The ad manager's start-up, the consent it passes on, its requests and the banner.
#include "game/ads/mob_ads_network.hpp"

#include <array>

#include "game/ads/ad_handler.hpp"
#include "game/ads/child_safe_ads.hpp"
#include "game/grown_ups/grown_up_gate.hpp"
#include "game/state/store_link.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/services/link_opener.hpp"

namespace game {

using platform::AdEvent;
using platform::AdEventArgs;

namespace {

constexpr double kRetryDelaySeconds = 5.0;
constexpr std::string_view kStoreAppLink = "market://details?id=";

// The banner's handlers, in the order they are attached.
constexpr std::array<AdHandlerRow<MobAdsNetwork>, 5> kBannerHandlers{{
    {AdEvent::Loaded, &MobAdsNetwork::HandleAdLoaded},
    {AdEvent::FailedToLoad, &MobAdsNetwork::HandleAdFailedToLoad},
    {AdEvent::Opening, &MobAdsNetwork::HandleAdOpened},
    {AdEvent::Closed, &MobAdsNetwork::HandleAdClosed},
    {AdEvent::LeftApplication, &MobAdsNetwork::HandleAdLeftApplication},
}};

}  // namespace

// The state hangs on the engine's run, not on an object, so a manager copy made by a later menu
// load sees the same singleton and ad handles.
MobAdsStatics& MobAdsNetwork::statics(platform::Engine& engine) {
  return engine.run_singleton<MobAdsStatics>();
}

MobAdsNetwork* MobAdsNetwork::live_instance(platform::Engine& engine) {
  return statics(engine).instance.get();
}

// Null is reported here because a caller expects a manager; awake() uses live_instance() instead,
// since finding none is normal for the first copy.
MobAdsNetwork* MobAdsNetwork::instance(platform::Engine& engine) {
  MobAdsNetwork* manager = live_instance(engine);
  if (manager == nullptr) {
    engine.report_missing("No ad manager: the main menu has no 'AdManager' with MobAdsNetwork");
  }
  return manager;
}

// The strings are lookup keys, so "intersitialUsed" has to keep this spelling to match the scene's
// data. Scalar settings pass the member's current value along with the key; InterstitialIds is
// read by key alone.
void MobAdsNetwork::read_fields(platform::FieldReader& fields) {
  BannerID = fields.text("BannerID", BannerID);
  RewardedVideoId = fields.text("RewardedVideoId", RewardedVideoId);
  PackageName = fields.text("PackageName", PackageName);
  InterstitialIds = fields.texts("InterstitialIds");
  bannerUsed = fields.flag("bannerUsed", bannerUsed);
  intersitialUsed = fields.flag("intersitialUsed", intersitialUsed);
  rewardedAdUsed = fields.flag("rewardedAdUsed", rewardedAdUsed);
}

const platform::OperationTable& MobAdsNetwork::operations() const {
  using Self = MobAdsNetwork;
  // Built once, on the first call, and shared by all managers. LoadInterstitial is listed twice
  // under one name, and the casts pick the overload, as its bare address would be ambiguous. The
  // entry "OpenAdvertiserLink" must match the string that ask_before_leaving() hands to the gate.
  static const platform::OperationTable table =
      platform::OperationTable()
          .add("InitializeAds", &Self::InitializeAds)
          .add("loadBanner", &Self::loadBanner)
          .add("showBanner", &Self::showBanner)
          .add("HideBanner", &Self::HideBanner)
          .add("RateUs", &Self::RateUs)
          .add("OpenAdvertiserLink", &Self::OpenAdvertiserLink)
          .add("LoadInterstitial", static_cast<void (Self::*)()>(&Self::LoadInterstitial))
          .add("LoadInterstitial", static_cast<void (Self::*)(int)>(&Self::LoadInterstitial))
          .add("ShowInterstitial", &Self::ShowInterstitial)
          .add("CreateAndLoadRewardedAd", &Self::CreateAndLoadRewardedAd)
          .add("RemoveRewardedEvents", &Self::RemoveRewardedEvents);
  return table;
}

void MobAdsNetwork::awake() {
  platform::Engine& e = engine();
  if (live_instance(e) == nullptr) {
    e.keep_across_loads(object());
    // From here on live_instance() finds this object, which is what makes later copies take the
    // other branch.
    statics(e).instance = platform::Ref<MobAdsNetwork>(this);
  } else {
    // The main menu loaded again: the first manager goes on, this copy goes now.
    e.destroy_now(object());
  }
}

void MobAdsNetwork::start() {
  if (initialized) return;
  platform::Log& log = engine().log();
  if (PackageName.empty()) {
    log.error("Enter a valid package name in inspector view!");
  } else {
    log.info("Package Name IS :" + PackageName);
  }
  // An empty list is allowed: both LoadInterstitial overloads return early on it.
  if (InterstitialIds.empty()) log.info("No interstitial ad units set: no interstitial is loaded");
}

bool MobAdsNetwork::network_reachable() {
  return engine().ads().reachability() != platform::NetworkReachability::NotReachable;
}

void MobAdsNetwork::InitializeAds() {
  if (initialized) return;
  platform::Engine& e = engine();
  if (!network_reachable()) {
    // The routine calls back into this method after its wait, so the two alternate until the
    // network is reachable.
    start_routine(InitializeWithTimeDelay());
    return;
  }
  // A children's game: no network may personalise, whatever consent the
  // store records under "ConsentSet".
  platform::AdService& ads = e.ads();
  // Must come before initialize(), so that the networks start with these settings already in
  // place.
  tell_networks_child_directed(ads);
  // Completion arrives later through a callback, so the manager is held by Ref and tested before
  // use; initialized stays false until then.
  ads.initialize([manager = platform::Ref<MobAdsNetwork>(this)] {
    if (MobAdsNetwork* m = manager.get()) m->HandleInitializationComplete();
  });
  ads.set_ios_app_pause_on_background(true);
}

platform::Routine MobAdsNetwork::InitializeWithTimeDelay() {
  // Several InitializeAds() calls while offline each start a routine, but only the first one waits
  // and retries.
  if (initializedCalled) {
    // A retry already waits; this one ends without doing anything.
    co_await platform::wait_real_seconds(0);
    co_return;
  }
  initializedCalled = true;
  co_await platform::wait_real_seconds(kRetryDelaySeconds);
  // Cleared before the retry: if the network is still away, InitializeAds() starts a new routine,
  // which could take the early exit above and end the retries if the flag were still set.
  initializedCalled = false;
  InitializeAds();
}

void MobAdsNetwork::HandleInitializationComplete() {
  // Set before the loads, because showBanner() and HideBanner() do nothing to the banner while it
  // is false.
  initialized = true;
  if (intersitialUsed) LoadInterstitial(0);
  if (bannerUsed) loadBanner();
  if (rewardedAdUsed) CreateAndLoadRewardedAd();
  // LoadInterstitial(0) leaves the counter at -1 for a valid index, so it is set to the unit just
  // loaded. With three units the following rotation steps load 1, 2 and then 0; without this line
  // unit 0 would come twice in a row.
  interstitialCounter = 0;
}

platform::AdRequest MobAdsNetwork::CreateAdRequest() const {
  return child_safe_request();
}

void MobAdsNetwork::loadBanner() {
  platform::AdService& ads = engine().ads();
  auto& banner = statics(engine()).bannerView;
  // The handle is shared across the run, so the old banner is destroyed before its handle is
  // overwritten and lost.
  if (banner) ads.destroy(*banner);
  banner = ads.create_banner(BannerID, platform::AdSize::SmartBanner, platform::AdPosition::Top);
  // Handlers go on before load(), so that no answer to the load can be missed.
  attach_handlers(*this, *banner, kBannerHandlers);
  ads.load(*banner, CreateAdRequest());
}

// Before initialisation the request is dropped and statusOfBanner stays as it was. Afterwards a
// missing banner is loaded, and an existing one gets a show() call only if it was hidden.
void MobAdsNetwork::showBanner() {
  if (!initialized) return;
  const auto& banner = statics(engine()).bannerView;
  if (!banner) {
    loadBanner();
  } else if (statusOfBanner == BannerStatus::Hide) {
    engine().ads().show(*banner);
  }
  statusOfBanner = BannerStatus::Show;
}

void MobAdsNetwork::HideBanner() {
  // Recorded even before initialisation or without a banner, so that HandleAdLoaded() can hide a
  // banner that finishes loading later.
  statusOfBanner = BannerStatus::Hide;
  const auto& banner = statics(engine()).bannerView;
  if (initialized && banner) engine().ads().hide(*banner);
}

void MobAdsNetwork::HandleAdLoaded(const AdEventArgs& /*args*/) {
  engine().log().info("HandleAdLoaded event received");
  // Applies the last wish to the fresh banner. In the Show case showBanner() makes no service
  // call, since the banner exists and its status is not Hide.
  if (statusOfBanner == BannerStatus::Hide) {
    HideBanner();
  } else {
    showBanner();
  }
}

void MobAdsNetwork::HandleAdFailedToLoad(const AdEventArgs& args) {
  // Not reloaded: the failed banner stays, and no banner shows in this run.
  engine().log().info("HandleFailedToReceiveAd event received with message: " + args.message);
}

void MobAdsNetwork::HandleAdOpened(const AdEventArgs& /*args*/) {
  engine().log().info("HandleAdOpened event received");
}

void MobAdsNetwork::HandleAdClosed(const AdEventArgs& /*args*/) {
  engine().log().info("HandleAdClosed event received");
}

void MobAdsNetwork::HandleAdLeftApplication(const AdEventArgs& args) {
  engine().log().info("HandleAdLeftApplication event received");
  ask_before_leaving(args.message);
}

void MobAdsNetwork::ask_before_leaving(const std::string& link) {
  if (link.empty()) return;
  // Stored before the gate is asked, because the gate's answer carries only the object id and
  // operation name, not the link. A newer link replaces one still waiting; without a gate in the
  // scene nothing is opened.
  advertiser_link_ = link;
  if (GrownUpGate* gate = GrownUpGate::of_scene(engine())) {
    gate->ask(object().id(), "OpenAdvertiserLink");
  }
}

void MobAdsNetwork::OpenAdvertiserLink() {
  if (advertiser_link_.empty()) return;
  engine().links().open(advertiser_link_);
  // Clearing makes each stored link open once; a repeated call meets the empty test above.
  advertiser_link_.clear();
}

void MobAdsNetwork::RateUs() {
  // The prefix ends in "id=", so the name becomes a query value and is encoded for that reason.
  engine().links().open(std::string(kStoreAppLink) + percent_encode(PackageName));
}

}  // namespace game
