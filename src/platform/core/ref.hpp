#pragma once

#include <string_view>
#include <type_traits>

#include "platform/base/ids.hpp"
#include "platform/core/component.hpp"

namespace platform {

class GameObject;
class SceneTree;

/// The untyped part of Ref: the ids of the target and their lookup.
class RefBase {
 public:
  /// Whether the handle was given a target at all (live or gone).
  [[nodiscard]] bool empty() const { return tree_ == nullptr; }

 protected:
  /// Points at the object, unless it is the stand-in for a missing one.
  void point_at(const GameObject& object);
  /// Points at the component, if it is attached to a real object.
  void point_at(const Component& component);

  /// The target object while it is in the scene and its removal has not been asked for.
  [[nodiscard]] GameObject* live_object() const;
  /// The target component while it and its object are live in that sense.
  [[nodiscard]] Component* live_component() const;
  /// Logs, once per scene load, that `holder`'s field lost its target.
  void report_gone(const Component& holder, std::string_view field) const;

 private:
  SceneTree* tree_ = nullptr;
  ObjectId object_ = kNoObject;
  ComponentId component_ = 0;
};

/// A checked handle to a scene object (Ref<GameObject>) or to a component of
/// one (Ref<TextMesh>, Ref<Slider>, a behaviour class...), for fields that
/// refer to what another object owns.
///
/// A raw pointer in such a field dangles as soon as its target goes: the
/// object is destroyed (its memory goes at the end of the frame), the
/// component alone is removed, or the scene is unloaded while the holder is
/// kept across loads. The handle keeps only the target's ids, which are never
/// reused, and finds the target again through the scene tree on every use: while
/// the target lives it resolves to it, and from the moment its removal (or
/// its object's) is asked for it resolves to null, for good. A stale handle
/// thus does nothing; it can never reach freed memory.
///
/// Resolving costs one lookup in the scene tree's object map (and, for a
/// component, a walk over its object's few components); holding costs nothing.
/// Handles live inside the tree's objects and must not outlive the tree.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  /// A handle to `target`; null, or the inert stand-in for something missing,
  /// gives an empty handle.
  explicit Ref(T* target) {
    if constexpr (!std::is_same_v<T, GameObject>) {
      static_assert(std::is_base_of_v<Component, T>, "Ref refers to a GameObject or a Component");
    }
    if (target != nullptr) point_at(*target);
  }

  /// The live target; null for an empty handle and once the target is gone.
  [[nodiscard]] T* get() const {
    if constexpr (std::is_same_v<T, GameObject>) {
      return live_object();
    } else {
      // The id names this very component, which was a T when the handle was made.
      return static_cast<T*>(live_component());
    }
  }

  /// Like get(), for game code that uses the target now: a handle whose
  /// target has gone also logs one line, once per scene load, naming the
  /// holder and its field, as a missing scene object is logged. An empty
  /// handle (a field the scene left out) stays silent.
  [[nodiscard]] T* get_or_report(const Component& holder, std::string_view field) const {
    T* target = get();
    if (target == nullptr && !empty()) report_gone(holder, field);
    return target;
  }
};

}  // namespace platform
