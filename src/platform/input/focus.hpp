#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/ids.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/tap_target.hpp"

namespace platform {

class Camera;
class GameObject;
class PointerRouter;
class SceneTree;

/// Keyboard and switch access, as a layer above the pointer. The focus moves
/// through the objects a finger could use now: enabled tap and UI buttons and
/// objects a behaviour drags, active, on screen and not covered at their
/// centre by anything else (so a dialog or popup keeps the focus inside
/// itself while it is open). Order is reading order: rows top to bottom,
/// each left to right. Tab and Right or Down step forward, Shift+Tab and Left
/// or Up back. Enter or Space presses the focused button with a press and a
/// release at its centre; on a dragged object Enter picks it up, the arrows
/// carry it (a step per press, smoothly while held) and Enter puts it down.
/// Every action reaches the game as pointer events, through `deliver`.
class Focus {
 public:
  using Deliver = std::function<void(const InputEvent&)>;

  Focus(SceneTree& tree, Camera& camera, PointerRouter& pointer, Input& input)
      : tree_(tree), camera_(camera), pointer_(pointer), input_(input) {}

  /// Frame phase (input, after the queued events): acts on this frame's keys.
  void step(double dt, const Deliver& deliver);
  /// Forgets the focus and anything held (scene change).
  void reset();

  /// The focused object, or null.
  [[nodiscard]] GameObject* focused() const;
  /// Where the focus ring goes this frame (the focused object's hit area).
  [[nodiscard]] std::optional<HitArea> ring() const;
  /// The objects the focus can move to now, in reading order.
  [[nodiscard]] std::vector<GameObject*> targets() const;

 private:
  void move(int by);
  void press(const Deliver& deliver);
  void carry(double dt, const Deliver& deliver);
  [[nodiscard]] bool focusable(const GameObject& object) const;
  [[nodiscard]] Vec2 centre_on_screen(const GameObject& object) const;

  SceneTree& tree_;
  Camera& camera_;
  PointerRouter& pointer_;
  Input& input_;
  ObjectId focused_ = kNoObject;
  /// The object picked up by Enter, and the pointer carrying it (screen pixels).
  ObjectId held_ = kNoObject;
  Vec2 carried_{};
};

}  // namespace platform
