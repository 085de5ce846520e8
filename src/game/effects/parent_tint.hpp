#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// Gives the object's sprite its parent's sprite colour when the scene is
/// made, so that a backdrop drawn in several pictures takes the level's one
/// light (a warmer evening sky) without a seam between them.
class ParentTint : public platform::Behaviour {
 public:
  void awake() override;
};

}  // namespace game
