/*
 * Shifts an object by the gap between the safe area's corner and the layout's corner, on waking
 * and on each update. Only the change since the last shift is added, so moves made by other code
 * are kept.
 */
#include "platform/layout/screen_anchor.hpp"

#include "platform/core/object.hpp"
#include "platform/core/services.hpp"
#include "platform/render/camera.hpp"

namespace platform {

void ScreenAnchor::awake() {
  follow_screen();
}

void ScreenAnchor::update() {
  follow_screen();
}

void ScreenAnchor::follow_screen() {
  GameObject& self = object();
  Vec3 at = self.position();
  if (!placed_) {
    // Read once, before the first shift, so later moves cannot switch corners; a coordinate of 0
    // counts as right or top.
    corner_sign_ = {at.x < 0 ? -1.0f : 1.0f, at.y < 0 ? -1.0f : 1.0f};
    placed_ = true;
  }
  const Camera& camera = services().camera;
  const Vec2 top_right = camera.safe_top_right();
  const Vec2 bottom_left = camera.safe_bottom_left();
  const Vec2 corner{corner_sign_.x > 0 ? top_right.x : bottom_left.x,
                    corner_sign_.y > 0 ? top_right.y : bottom_left.y};
  const Vec2 laid_out{corner_sign_.x * camera.layout_half_width(),
                      corner_sign_.y * Camera::kHalfHeight};
  const Vec2 shift{corner.x - laid_out.x, corner.y - laid_out.y};
  if (shift.x == applied_.x && shift.y == applied_.y) return;
  // With 1.0 applied and 1.5 now due, x grows by 0.5.
  at.x += shift.x - applied_.x;
  at.y += shift.y - applied_.y;
  applied_ = shift;
  self.set_position(at);
}

}  // namespace platform
