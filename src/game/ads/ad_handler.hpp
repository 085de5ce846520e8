#pragma once

#include "platform/ads/ad_types.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"

namespace game {

/// An ad event handler that calls `handler` on `owner`, found again by its id
/// when the event comes: an ad outlives the behaviour that asked for it, and
/// the event of a behaviour that has gone reaches nothing.
template <class T>
platform::AdEventHandler ad_handler(T& owner, void (T::*handler)(const platform::AdEventArgs&)) {
  platform::Engine& engine = owner.engine();
  const platform::ComponentId id = owner.id();
  return [&engine, id, handler](const platform::AdEventArgs& args) {
    auto* target = dynamic_cast<T*>(engine.find_behaviour(id));
    if (target != nullptr && !target->object().removed()) (target->*handler)(args);
  };
}

}  // namespace game
