// The ad manager's rewarded ad: one kept loaded, shown on request with a
// success and a failure action.
#include <array>

#include "game/ads/ad_handler.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"

namespace game {

using platform::AdEvent;
using platform::AdEventArgs;

namespace {

// The rewarded ad's handlers, in the order they are attached.
constexpr std::array<AdHandlerRow<MobAdsNetwork>, 6> kRewardedHandlers{{
    {AdEvent::Loaded, &MobAdsNetwork::HandleRewardedAdLoaded},
    {AdEvent::FailedToLoad, &MobAdsNetwork::HandleRewardedAdFailedToLoad},
    {AdEvent::Opening, &MobAdsNetwork::HandleRewardedAdOpening},
    {AdEvent::FailedToShow, &MobAdsNetwork::HandleRewardedAdFailedToShow},
    {AdEvent::EarnedReward, &MobAdsNetwork::OnSuccess},
    {AdEvent::Closed, &MobAdsNetwork::HandleRewardedAdClosed},
}};

// Takes a copy: the action may make a new request, which replaces the stored one.
void call_if_set(std::function<void()> action) {  // NOLINT(performance-unnecessary-value-param)
  if (action) action();
}

}  // namespace

void MobAdsNetwork::CreateAndLoadRewardedAd() {
  platform::AdService& ads = engine().ads();
  // The previous ad is not destroyed; the new one simply takes its place.
  auto& rewarded = statics(engine()).rewardedAd;
  rewarded = ads.create_rewarded(RewardedVideoId);
  attach_handlers(*this, *rewarded, kRewardedHandlers);
  ads.load(*rewarded, CreateAdRequest());
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
  successAction = std::move(Success);
  failAction = std::move(Fail);
  platform::AdService& ads = engine().ads();
  const bool had_ad = statics(engine()).rewardedAd.has_value();
  if (had_ad && ads.is_loaded(*statics(engine()).rewardedAd)) {
    // The stored actions wait for the ad's events.
    ads.show(*statics(engine()).rewardedAd);
    return;
  }
  if (network_reachable() && initialized && rewardedAdUsed) CreateAndLoadRewardedAd();
  call_if_set(failAction);
  if (had_ad) engine().log().info("Rewarded ad is not ready yet");
}

void MobAdsNetwork::RemoveRewardedEvents() {
  if (const auto& rewarded = statics(engine()).rewardedAd) remove_rewarded_events(*rewarded);
}

void MobAdsNetwork::remove_rewarded_events(platform::AdHandle ad) {
  detach_handlers(engine(), ad, kRewardedHandlers);
}

// The handlers detach from the ad that reported, which is the current one
// unless a newer ad replaced it while it was still loading; detaching the
// newer one's handlers would leave it without a reward.

void MobAdsNetwork::HandleRewardedAdLoaded(const AdEventArgs& /*args*/) {
  engine().log().info("RewardedAdLoaded event received");
}

void MobAdsNetwork::HandleRewardedAdFailedToLoad(const AdEventArgs& args) {
  remove_rewarded_events(args.sender);
  engine().log().info("RewardedAdFailedToLoad event received with message: " + args.message);
}

void MobAdsNetwork::HandleRewardedAdOpening(const AdEventArgs& /*args*/) {
  engine().log().info("RewardedAdOpening event received");
}

void MobAdsNetwork::HandleRewardedAdFailedToShow(const AdEventArgs& args) {
  remove_rewarded_events(args.sender);
  call_if_set(failAction);
  CreateAndLoadRewardedAd();
  engine().log().info("RewardedAdFailedToShow event received with message: " + args.message);
}

void MobAdsNetwork::HandleRewardedAdClosed(const AdEventArgs& args) {
  remove_rewarded_events(args.sender);
  CreateAndLoadRewardedAd();
  engine().log().info("RewardedAdClosed event received");
}

void MobAdsNetwork::OnSuccess(const AdEventArgs& /*args*/) {
  start_routine(SuccessCalled());
}

platform::Routine MobAdsNetwork::SuccessCalled() {
  // The reward is granted in the game loop, not inside the ad service's event.
  co_await platform::end_of_frame();
  call_if_set(successAction);
}

}  // namespace game
