#pragma once

#include "game/tools/drag_event.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/math/vec.hpp"

namespace game {

/// The plain drag behaviour a scene may give any object: it follows the
/// pointer with the grip kept, and stays wherever it is let go. It changes no
/// sorting order and leaves the object's tweens alone.
class Drag : public platform::Behaviour {
 public:
  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;
  [[nodiscard]] bool moves_with_pointer() const override { return true; }

  platform::Vec3 offset{};
  DragEvent ActionDownEvent;
  DragEvent ActionMoveEvent;
  DragEvent ActionUpEvent;
};

}  // namespace game
