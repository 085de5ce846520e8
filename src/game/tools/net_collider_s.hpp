#pragma once

#include "platform/core/behaviour.hpp"

namespace platform {
class GameObject;
}

namespace game {

/// The net's head, "NetCollider": catches every leaf it touches. The leaf
/// joins the net, slides into its bag, stops wobbling and scores 10.
class NetColliderS : public platform::Behaviour {
 public:
  /// The name of the head object; a head by another name does nothing.
  static constexpr const char* kHeadName = "NetCollider";
  /// Whether the head works on the object: a leaf.
  [[nodiscard]] static bool works_on(const platform::GameObject& other);

  void on_trigger_enter(platform::Collider& other) override;
};

}  // namespace game
