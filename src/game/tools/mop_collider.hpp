#pragma once

#include "platform/core/behaviour.hpp"

namespace platform {
class GameObject;
}

namespace game {

/// The mop's head, "MopCollider": each entry into a water spot fades it one
/// step and keeps the scrubbing sound going; leaving a spot stops the sound.
class MopCollider : public platform::Behaviour {
 public:
  /// The name of the head object; a head by another name does nothing.
  static constexpr const char* kHeadName = "MopCollider";
  /// Whether the head works on the object: a water spot.
  [[nodiscard]] static bool works_on(const platform::GameObject& other);

  void on_trigger_enter(platform::Collider& other) override;
  void on_trigger_exit(platform::Collider& other) override;

 private:
  [[nodiscard]] bool touches_spot(const platform::Collider& other) const;
};

}  // namespace game
