#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// The vacuum's head, "VaccumeCollider": each entry into the mud "MudL"
/// fades it one step and keeps the hum going.
class VaccumeCollider : public platform::Behaviour {
 public:
  void on_trigger_enter(platform::Collider& other) override;
};

}  // namespace game
