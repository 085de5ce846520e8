#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// Turns the object about the screen axis by dragging around it: the object
/// keeps the angle at which it was grabbed and follows the pointer around its
/// centre, without a jump when the drag begins.
class RotateAxix : public platform::Behaviour {
 public:
  void on_pointer_down() override;
  void on_pointer_drag() override;

  /// The pointer's angle around the object minus the object's own angle at
  /// the press, in degrees.
  float baseAngle = 0;

 private:
  [[nodiscard]] float pointer_angle() const;
};

}  // namespace game
