#pragma once

#include "platform/base/ids.hpp"
#include "platform/input/input.hpp"
#include "platform/math/vec.hpp"

namespace platform {

class Camera;
class Input;
class Physics;
class SceneTree;
class GameObject;

/// Delivers the pointer to objects. A press goes to the topmost object (by
/// sorting order, then creation order) whose enabled collider lies under the
/// point; while held, that object gets one drag call per frame; the release
/// goes to the same object wherever it happens. Tap and UI buttons on the
/// pressed object fire when the release is over it too. An object or
/// behaviour removed meanwhile gets nothing more.
class PointerRouter {
 public:
  PointerRouter(SceneTree& tree, Physics& physics, Camera& camera, Input& input)
      : tree_(tree), physics_(physics), camera_(camera), input_(input) {}

  void handle(const InputEvent& event);
  /// Frame phase: the drag call of the held object.
  void drag();
  /// Forgets the held object (scene change).
  void reset() { pressed_ = kNoObject; }
  /// The press ends elsewhere (on a full-screen ad): the held object hears
  /// its release, and no button fires.
  void cancel();

  [[nodiscard]] ObjectId pressed() const { return pressed_; }
  /// The topmost object with an enabled collider under a world point, or null.
  [[nodiscard]] GameObject* topmost_at(Vec2 world) const;
  /// The sorting order the pointer uses for an object (its sprite's or text's).
  [[nodiscard]] static int sorting_order(const GameObject& object);

 private:
  void press(Vec2 screen);
  void release(Vec2 screen);
  /// Tells the held object's behaviours that the press ended; returns the
  /// object if it is still there.
  GameObject* end_press();
  [[nodiscard]] bool over(const GameObject& object, Vec2 screen) const;
  [[nodiscard]] Vec2 to_world(Vec2 screen) const;

  SceneTree& tree_;
  Physics& physics_;
  Camera& camera_;
  Input& input_;
  ObjectId pressed_ = kNoObject;
};

}  // namespace platform
