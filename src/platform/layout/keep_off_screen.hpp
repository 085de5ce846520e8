#pragma once

#include "platform/core/behaviour.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// Keeps an object that waits outside the scene's layout region (a dialog
/// parked beside the picture, a tool waiting to slide in, a title that drops
/// in from above) out of sight on a screen that shows more than the layout
/// region. Whenever it rests wholly outside the region yet partly on the
/// screen, it moves on out by as much as the screen reaches past the region
/// on that side, so that its gap to the screen's edge is the gap it had to
/// the region's edge. On a screen of the region's own shape it never moves;
/// tweens and drags of it are left alone while they move it, and a finger
/// holding it keeps it where it is.
class KeepOffScreen : public Behaviour {
 public:
  void awake() override;
  void update() override;

 private:
  void move_out_of_sight();

  Vec3 last_position_{};
  bool seen_ = false;
};

}  // namespace platform
