#pragma once

#include <array>

#include "platform/ads/ad_service.hpp"
#include "platform/ads/ad_types.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"
#include "platform/engine/engine.hpp"

namespace game {

/// An ad event handler that calls `handler` on `owner`, found again through a
/// handle when the event comes: an ad outlives the behaviour that asked for
/// it, and the event of a behaviour that has gone reaches nothing.
template <class T>
platform::AdEventHandler ad_handler(T& owner, void (T::*handler)(const platform::AdEventArgs&)) {
  return [target = platform::Ref<T>(&owner), handler](const platform::AdEventArgs& args) {
    if (T* live = target.get()) (live->*handler)(args);
  };
}

/// One event of an ad and the handler of T that receives it.
template <class T>
struct AdHandlerRow {
  platform::AdEvent event;
  void (T::*handler)(const platform::AdEventArgs&);
};

/// Attaches every row's handler to the ad, in the rows' order.
template <class T, std::size_t N>
void attach_handlers(T& owner, platform::AdHandle ad, const std::array<AdHandlerRow<T>, N>& rows) {
  for (const AdHandlerRow<T>& row : rows) {
    owner.engine().ads().attach(ad, row.event, ad_handler(owner, row.handler));
  }
}

/// Detaches the rows' events from the ad.
template <class T, std::size_t N>
void detach_handlers(platform::Engine& engine, platform::AdHandle ad,
                     const std::array<AdHandlerRow<T>, N>& rows) {
  for (const AdHandlerRow<T>& row : rows) engine.ads().detach(ad, row.event);
}

}  // namespace game
