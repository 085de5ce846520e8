#include "platform/layout/keep_off_screen.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/services.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/picture_extent.hpp"

namespace platform {
namespace {

/// How far to move along one axis an extent that lies wholly beyond the
/// layout's half extent `layout` on one side, where the screen shows up to
/// `screen`: nothing unless it is partly on the screen.
float shift_out(float low, float high, float layout, float screen) {
  const float reach = screen - layout;
  if (low >= layout && low < screen) return reach;
  if (high <= -layout && high > -screen) return -reach;
  return 0;
}

/// Whether the object or one of its descendants is `id`.
bool holds(const GameObject& object, ObjectId id) {
  if (object.id() == id) return true;
  return std::any_of(object.children().begin(), object.children().end(),
                     [id](const GameObject* child) { return holds(*child, id); });
}

}  // namespace

void KeepOffScreen::awake() {
  move_out_of_sight();
}

void KeepOffScreen::update() {
  const Vec3 at = object().position();
  // Held by the pointer, it stays where the finger keeps it.
  const bool held = holds(object(), services().pointer.pressed());
  const bool resting = seen_ && at.x == last_position_.x && at.y == last_position_.y;
  if (resting && !held) move_out_of_sight();
  last_position_ = object().position();
  seen_ = true;
}

void KeepOffScreen::move_out_of_sight() {
  GameObject& self = object();
  const PictureExtent extent = picture_extent(self);
  if (extent.empty()) return;
  const Camera& camera = services().camera;
  const Vec2 shift{
      shift_out(extent.low.x, extent.high.x, camera.layout_half_width(), camera.half_width()),
      shift_out(extent.low.y, extent.high.y, Camera::kHalfHeight, camera.half_height())};
  if (shift.x == 0 && shift.y == 0) return;
  Vec3 at = self.position();
  at.x += shift.x;
  at.y += shift.y;
  self.set_position(at);
}

}  // namespace platform
