#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// A crack that swallows whatever trigger volume enters it: the entering
/// object is destroyed and, for the objects named "crack1" to "crack11", the
/// crack particles that belong to it start.
class CollisionScript : public platform::Behaviour {
 public:
  void on_trigger_enter(platform::Collider& other) override;
};

}  // namespace game
