#pragma once

#include <string_view>

#include "platform/base/ids.hpp"

namespace platform {

class Behaviour;
class Engine;
class GameObject;
class SceneTree;
struct Services;

/// Something attached to a scene object: a sprite, a collider, a behaviour...
/// Removal takes effect at the end of the frame; from the moment it is asked
/// for, removed() is true and the component receives no further callbacks.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  [[nodiscard]] GameObject& object() const { return *owner_; }
  [[nodiscard]] Engine& engine() const;
  /// The scene tree the component's object belongs to.
  [[nodiscard]] SceneTree& tree() const;
  /// The engine's services (physics, tweens, audio, ...).
  [[nodiscard]] const Services& services() const;
  [[nodiscard]] ComponentId id() const { return id_; }
  [[nodiscard]] bool removed() const { return removed_; }
  /// The name content files and logs use for this kind of component.
  [[nodiscard]] virtual std::string_view type_name() const = 0;
  /// This component as a behaviour, or null: what a dynamic_cast would say,
  /// for the lookups that run every frame, at the cost of a virtual call.
  [[nodiscard]] virtual Behaviour* as_behaviour() { return nullptr; }
  [[nodiscard]] virtual const Behaviour* as_behaviour() const { return nullptr; }

 protected:
  /// Called once the component belongs to an object of the running scene.
  virtual void on_attach() {}
  /// Called when the component leaves the scene (its removal or its object's).
  virtual void on_detach() {}

 private:
  friend class GameObject;
  friend class SceneTree;
  GameObject* owner_ = nullptr;
  ComponentId id_ = 0;
  bool removed_ = false;
  bool attached_ = false;
};

}  // namespace platform
