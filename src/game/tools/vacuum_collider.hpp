#pragma once

#include "platform/core/behaviour.hpp"

namespace platform {
class GameObject;
}

namespace game {

/// The vacuum's head, "VaccumeCollider": each entry into the mud "MudL"
/// fades it one step and keeps the hum going.
class VaccumeCollider : public platform::Behaviour {
 public:
  /// The name of the head object; a head by another name does nothing.
  static constexpr const char* kHeadName = "VaccumeCollider";
  /// Whether the head works on the object: the mud.
  [[nodiscard]] static bool works_on(const platform::GameObject& other);

  void on_trigger_enter(platform::Collider& other) override;
};

}  // namespace game
