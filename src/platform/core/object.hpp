#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/ids.hpp"
#include "platform/core/component.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/vec.hpp"

namespace platform {

class Behaviour;
class Engine;
class SceneTree;

/// A named object of a scene: transform, parent and ordered children, and
/// components. Objects are created and destroyed through the SceneTree; a
/// destroyed object stays readable until the end of the frame but receives
/// no further callbacks.
///
/// This is the object as code that uses it sees it. What an object holds is
/// defined apart (game_object.hpp, for the parts of the platform that make,
/// keep and remove objects), so that changing it rebuilds only those.
class GameObject {
 public:
  GameObject(SceneTree& tree, ObjectId id, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  [[nodiscard]] ObjectId id() const;
  [[nodiscard]] Engine& engine() const;
  [[nodiscard]] SceneTree& tree() const;
  [[nodiscard]] const std::string& name() const;
  [[nodiscard]] const std::string& tag() const;
  void set_tag(std::string tag);
  /// True once destruction was asked for (it happens at the end of the frame).
  [[nodiscard]] bool removed() const;
  /// True for the stand-in that a lookup of a missing object returns.
  [[nodiscard]] bool is_stand_in() const;

  [[nodiscard]] bool active_self() const;
  [[nodiscard]] bool active_in_hierarchy() const;
  void set_active(bool active);

  // Hierarchy.
  [[nodiscard]] GameObject* parent() const;
  [[nodiscard]] const std::vector<GameObject*>& children() const;
  [[nodiscard]] std::size_t child_count() const;
  /// Makes this a child of `parent` (null: a root object). With
  /// keep_world_position the object stays where it is on screen; without it
  /// the local transform is kept and the object moves with its new parent.
  void set_parent(GameObject* parent, bool keep_world_position = true);
  [[nodiscard]] GameObject* find_child(std::string_view name) const;

  // Transform. Rotation is in degrees about x, y and z; world rotation adds
  // the parents' angles, which is exact for the turns about z that 2D scenes use.
  [[nodiscard]] Vec3 local_position() const;
  void set_local_position(Vec3 p);
  [[nodiscard]] Vec3 position() const;
  void set_position(Vec3 world);
  [[nodiscard]] Vec3 local_rotation() const;
  void set_local_rotation(Vec3 degrees);
  [[nodiscard]] Vec3 rotation() const;
  void set_rotation(Vec3 world_degrees);
  [[nodiscard]] Vec3 local_scale() const;
  void set_local_scale(Vec3 s);
  /// The product of the scales up the hierarchy.
  [[nodiscard]] Vec3 lossy_scale() const;
  [[nodiscard]] Quat world_quat() const;
  /// A point given in this object's local frame, in world coordinates.
  [[nodiscard]] Vec3 transform_point(Vec3 local) const;
  /// The object's own +x axis in world space.
  [[nodiscard]] Vec3 right() const;

  // Components.
  /// The first live component of type T, or null.
  template <class T>
  [[nodiscard]] T* find() const {
    for (const auto& c : components()) {
      if (c->removed()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  /// The first live component of type T; when there is none, logs the fault
  /// and returns an inert stand-in so the caller goes on harmlessly.
  template <class T>
  T& get() {
    if (T* t = find<T>()) return *t;
    return stand_in<T>();
  }
  /// Attaches a new component; a behaviour runs its creation step at once.
  template <class T, class... Args>
  T& add(Args&&... args) {
    // The stand-in for a missing object takes nothing on: it hands out its
    // shared inert component instead of growing.
    if (is_stand_in()) return stand_in<T>();
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned), typeid(T));
    return ref;
  }
  /// Attaches a component whose fields are already set (content loading).
  template <class T>
  T& adopt(std::unique_ptr<T> component) {
    if (is_stand_in()) return stand_in<T>();
    T& ref = *component;
    attach(std::move(component), typeid(ref));
    return ref;
  }
  /// Attaches a behaviour by its registered class name; null (and a log line)
  /// when no class has that name.
  Behaviour* add_behaviour(std::string_view class_name);
  [[nodiscard]] Behaviour* find_behaviour(std::string_view class_name) const;
  [[nodiscard]] std::vector<Behaviour*> behaviours() const;
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const;
  /// Removes a component at the end of the frame; from now on it gets no callbacks.
  void remove(Component& component);
  /// Removes the first behaviour of that class, if any.
  void remove_behaviour(std::string_view class_name);

  /// Calls an operation by name on every live behaviour of this object that
  /// has it; logs a line when none has.
  void send(std::string_view operation, std::optional<int> argument = std::nullopt);

 private:
  friend class SceneTree;
  /// What the object holds (game_object.hpp).
  struct State;

  void attach(std::unique_ptr<Component> component, std::type_index type);
  template <class T>
  T& stand_in();
  Component& stand_in_for(std::type_index type, std::unique_ptr<Component> (*make)());
  void detach_child(GameObject* child);
  /// Tells the tree, once until it asks again, that this object's place,
  /// parent or activity changed (physics then follows it and its children).
  void changed();
  /// For the scene tree, which keeps the object's bookkeeping.
  State& state() { return *state_; }

  std::unique_ptr<State> state_;
};

template <class T>
T& GameObject::stand_in() {
  return static_cast<T&>(stand_in_for(
      typeid(T), +[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }));
}

}  // namespace platform
