// The ad manager's interstitials: one loaded at a time, rotating through
// InterstitialIds, shown by the loading screen.
#include <array>

#include "game/ads/ad_handler.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/time/game_time.hpp"

namespace game {

using platform::AdEvent;
using platform::AdEventArgs;

namespace {

// The interstitial's handlers, in the order they are attached.
constexpr std::array<AdHandlerRow<MobAdsNetwork>, 5> kInterstitialHandlers{{
    {AdEvent::Loaded, &MobAdsNetwork::HandleInterstitialLoaded},
    {AdEvent::FailedToLoad, &MobAdsNetwork::HandleInterstitialFailedToLoad},
    {AdEvent::Opening, &MobAdsNetwork::HandleInterstitialOpened},
    {AdEvent::Closed, &MobAdsNetwork::HandleInterstitialClosed},
    {AdEvent::LeftApplication, &MobAdsNetwork::HandleInterstitialLeftApplication},
}};

}  // namespace

void MobAdsNetwork::LoadInterstitial(int id) {
  // Without units there is nothing to rotate through: interstitials are off.
  if (InterstitialIds.empty()) return;
  if (id < 0 || static_cast<std::size_t>(id) >= InterstitialIds.size()) {
    LoadInterstitial();
    return;
  }
  platform::AdService& ads = engine().ads();
  auto& interstitial = statics(engine()).interstitial;
  if (interstitial) ads.destroy(*interstitial);
  interstitial = ads.create_interstitial(InterstitialIds[static_cast<std::size_t>(id)]);
  attach_handlers(*this, *interstitial, kInterstitialHandlers);
  statics(engine()).interstitial_loading_since = engine().time().real_time;
  ads.load(*interstitial, CreateAdRequest());
}

void MobAdsNetwork::LoadInterstitial() {
  if (InterstitialIds.empty()) return;
  interstitialCounter += 1;
  if (static_cast<std::size_t>(interstitialCounter) >= InterstitialIds.size())
    interstitialCounter = 0;
  LoadInterstitial(interstitialCounter);
}

void MobAdsNetwork::ShowInterstitial() {
  platform::AdService& ads = engine().ads();
  const auto& interstitial = statics(engine()).interstitial;
  // A loaded ad shows whatever the network state.
  if (interstitial && ads.is_loaded(*interstitial)) {
    ads.show(*interstitial);
    return;
  }
  // A slow network would never answer a load restarted at every request.
  if (interstitial_load_under_way()) return;
  // Nothing shows for this request; the next one may find the new ad loaded.
  if (network_reachable() && initialized) LoadInterstitial();
}

bool MobAdsNetwork::interstitial_load_under_way() {
  const std::optional<double>& since = statics(engine()).interstitial_loading_since;
  return since && engine().time().real_time - *since < engine().ads().load_timeout_seconds();
}

void MobAdsNetwork::interstitial_load_answered(platform::AdHandle ad) {
  MobAdsStatics& shared = statics(engine());
  if (shared.interstitial == ad) shared.interstitial_loading_since.reset();
}

void MobAdsNetwork::remove_interstitial_events(platform::AdHandle ad) {
  detach_handlers(engine(), ad, kInterstitialHandlers);
}

void MobAdsNetwork::HandleInterstitialLoaded(const AdEventArgs& args) {
  engine().log().info("HandleInterstitialLoaded event received");
  interstitial_load_answered(args.sender);
}

void MobAdsNetwork::HandleInterstitialFailedToLoad(const AdEventArgs& args) {
  engine().log().info("HandleInterstitialFailedToLoad event received with message: " +
                      args.message);
  // Not retried now: the next show request or close moves on to the next unit.
  remove_interstitial_events(args.sender);
  interstitial_load_answered(args.sender);
}

void MobAdsNetwork::HandleInterstitialOpened(const AdEventArgs& /*args*/) {
  engine().log().info("HandleInterstitialOpened event received");
}

void MobAdsNetwork::HandleInterstitialClosed(const AdEventArgs& args) {
  engine().log().info("HandleInterstitialClosed event received");
  remove_interstitial_events(args.sender);
  LoadInterstitial();
}

void MobAdsNetwork::HandleInterstitialLeftApplication(const AdEventArgs& args) {
  engine().log().info("HandleInterstitialLeftApplication event received");
  ask_before_leaving(args.message);
}

}  // namespace game
