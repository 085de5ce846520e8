/*
 * Exposes four ad operations by name and passes each on to the engine's MobAdsNetwork instance,
 * keeping no state of its own.
 */
#include "game/ads/ads_calling_demo.hpp"

#include "game/ads/mob_ads_network.hpp"

namespace game {

namespace {
// The operation is a template argument, so each use names its method at compile time. With no
// instance in the engine the call does nothing.
template <void (MobAdsNetwork::*operation)()>
void forward(platform::Engine& engine) {
  if (MobAdsNetwork* manager = MobAdsNetwork::instance(engine)) (manager->*operation)();
}
}  // namespace

const platform::OperationTable& AdsCallingDemo::operations() const {
  // Built on the first call and shared by every instance, which is why the returned reference
  // stays valid.
  static const platform::OperationTable table =
      platform::OperationTable()
          .add("Initialization", &AdsCallingDemo::Initialization)
          .add("ShowIntersititial", &AdsCallingDemo::ShowIntersititial)
          .add("ShowBanner", &AdsCallingDemo::ShowBanner)
          .add("HideBanner", &AdsCallingDemo::HideBanner);
  return table;
}

void AdsCallingDemo::Initialization() {
  forward<&MobAdsNetwork::InitializeAds>(engine());
}
void AdsCallingDemo::ShowIntersititial() {
  forward<&MobAdsNetwork::ShowInterstitial>(engine());
}
void AdsCallingDemo::ShowBanner() {
  forward<&MobAdsNetwork::showBanner>(engine());
}
void AdsCallingDemo::HideBanner() {
  forward<&MobAdsNetwork::HideBanner>(engine());
}

}  // namespace game
