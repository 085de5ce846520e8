#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// The mop's head, "MopCollider": each entry into a water spot fades it one
/// step and keeps the scrubbing sound going; leaving a spot stops the sound.
class MopCollider : public platform::Behaviour {
 public:
  void on_trigger_enter(platform::Collider& other) override;
  void on_trigger_exit(platform::Collider& other) override;

 private:
  [[nodiscard]] bool touches_spot(const platform::Collider& other) const;
};

}  // namespace game
