#pragma once

#include "platform/core/behaviour.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// Keeps a control that sits in a corner (a clock, a score, a sound button)
/// as far from the screen's nearest corner as it is laid out from the layout
/// region's corner, inside the screen's safe area: on a screen longer or
/// taller than the layout it moves out to the corner instead of floating
/// inside the picture. The nearest corner is read from where the scene puts
/// the object. Moves are added to the object's position, so tweens and drags
/// of it go on working in world units.
class ScreenAnchor : public Behaviour {
 public:
  void awake() override;
  void update() override;

 private:
  void follow_screen();

  bool placed_ = false;
  Vec2 corner_sign_{1, 1};  ///< +1 towards the right or top, -1 the other way
  Vec2 applied_{};          ///< the shift added so far
};

}  // namespace platform
