/*
 * Loads a rewarded ad shortly after the first start-up of the run, shows it on request and writes
 * its events to the log. start() settles the ad unit and schedules CreateAndLoadRewardedAd(),
 * which puts the new handle in the run-wide statics. ShowRewardedAd() reads that shared handle, so
 * the object that shows the ad need not be the one that loaded it. The events still go to the
 * loading object, whose handlers were attached.
 */
#include "game/ads/rewarded_video.hpp"

#include <array>
#include <string_view>

#include "game/ads/ad_handler.hpp"
#include "game/ads/child_safe_ads.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"

namespace game {

using platform::AdEvent;
using platform::AdEventArgs;

namespace {

constexpr double kFirstLoadDelaySeconds = 1.0;

// Attached in the same order as the ad manager's.
constexpr std::array<AdHandlerRow<RewardedVideo>, 6> kHandlers{{
    {AdEvent::Loaded, &RewardedVideo::HandleRewardedAdLoaded},
    {AdEvent::FailedToLoad, &RewardedVideo::HandleRewardedAdFailedToLoad},
    {AdEvent::Opening, &RewardedVideo::HandleRewardedAdOpening},
    {AdEvent::FailedToShow, &RewardedVideo::HandleRewardedAdFailedToShow},
    {AdEvent::EarnedReward, &RewardedVideo::OnSuccess},
    {AdEvent::Closed, &RewardedVideo::HandleRewardedAdClosed},
}};

// The reward's log line for each screen, indexed by ActiveScene.
constexpr std::array<std::string_view, 4> kRewardLines = {"onSuccess: MM", "onSuccess: SS",
                                                          "onSuccess: LS", "onSuccess: GP"};

}  // namespace

RewardedVideoStatics& RewardedVideo::statics(platform::Engine& engine) {
  return engine.run_singleton<RewardedVideoStatics>();
}

void RewardedVideo::read_fields(platform::FieldReader& fields) {
  // The number is cast without a range check, so activeScene can hold a value outside the enum;
  // OnSuccess() tests it before indexing.
  activeScene = static_cast<ActiveScene>(
      fields.integer("activeScene", static_cast<int>(ActiveScene::MainMenu)));
}

const platform::OperationTable& RewardedVideo::operations() const {
  static const platform::OperationTable table =
      platform::OperationTable()
          .add("CreateAndLoadRewardedAd", &RewardedVideo::CreateAndLoadRewardedAd)
          .add("ShowRewardedAd", &RewardedVideo::ShowRewardedAd);
  return table;
}

void RewardedVideo::start() {
  RewardedVideoStatics& shared = statics(engine());
  // Only the first start-up of the run loads an ad.
  if (shared.FirstTimeFlag) return;
  // The flag is shared, so it stops every later object as well as this one from scheduling another
  // load.
  shared.FirstTimeFlag = true;
  // Must be set before the delayed call runs, because CreateAndLoadRewardedAd() takes its unit
  // from here.
  shared.RewardedInterstitialFinal = shared.DefaultRewardedVideoID;
  invoke("CreateAndLoadRewardedAd", kFirstLoadDelaySeconds);
}

platform::AdRequest RewardedVideo::CreateAdRequest() const {
  return child_safe_request();
}

void RewardedVideo::CreateAndLoadRewardedAd() {
  RewardedVideoStatics& shared = statics(engine());
  platform::AdService& ads = engine().ads();
  shared.adUnitId = shared.RewardedInterstitialFinal;
  shared.rewardedAd = ads.create_rewarded(shared.adUnitId);
  // Binds the events to this object, so the reward line follows the loader's activeScene, even
  // when another object calls ShowRewardedAd().
  attach_handlers(*this, *shared.rewardedAd, kHandlers);
  ads.load(*shared.rewardedAd, CreateAdRequest());
}

void RewardedVideo::ShowRewardedAd() {
  const auto& rewarded = statics(engine()).rewardedAd;
  platform::AdService& ads = engine().ads();
  // Covers both no ad created yet and one still loading; neither case starts a load.
  if (rewarded && ads.is_loaded(*rewarded)) {
    ads.show(*rewarded);
  } else {
    engine().log().info("Rewarded ad is not ready yet");
  }
}

void RewardedVideo::HandleRewardedAdLoaded(const AdEventArgs& /*args*/) {
  engine().log().info("RewardedAdLoaded event received");
}

void RewardedVideo::HandleRewardedAdFailedToLoad(const AdEventArgs& args) {
  engine().log().info("RewardedAdFailedToLoad event received with message: " + args.message);
}

void RewardedVideo::HandleRewardedAdOpening(const AdEventArgs& /*args*/) {
  engine().log().info("RewardedAdOpening event received");
}

void RewardedVideo::HandleRewardedAdFailedToShow(const AdEventArgs& args) {
  engine().log().info("RewardedAdFailedToShow event received with message: " + args.message);
}

void RewardedVideo::HandleRewardedAdClosed(const AdEventArgs& /*args*/) {
  engine().log().info("RewardedAdClosed event received");
}

void RewardedVideo::OnSuccess(const AdEventArgs& /*args*/) {
  const auto scene = static_cast<std::size_t>(activeScene);
  // Gameplay (3) logs "onSuccess: GP"; 4 logs nothing, and a negative value becomes a huge
  // std::size_t and fails the same test.
  if (scene < kRewardLines.size()) engine().log().info(kRewardLines.at(scene));
}

}  // namespace game
