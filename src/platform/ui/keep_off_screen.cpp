#include "platform/ui/keep_off_screen.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/object.hpp"
#include "platform/core/services.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"

namespace platform {
namespace {

/// The world rectangle the pictures of an object and its active descendants
/// cover.
struct Extent {
  Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  [[nodiscard]] bool empty() const { return low.x > high.x; }
};

void add_pictures(const GameObject& object, Extent& extent) {
  if (!object.active_in_hierarchy() || object.removed()) return;
  if (const auto* sprite = object.find<Sprite>()) {
    const Vec3 scale = object.lossy_scale();
    const Vec2 size{std::abs(sprite->size.x * scale.x), std::abs(sprite->size.y * scale.y)};
    const float pivot_x = sprite->flip_x ? 1.0f - sprite->pivot.x : sprite->pivot.x;
    const Vec3 at = object.position();
    const Vec2 low{at.x - pivot_x * size.x, at.y - sprite->pivot.y * size.y};
    extent.low = {std::min(extent.low.x, low.x), std::min(extent.low.y, low.y)};
    extent.high = {std::max(extent.high.x, low.x + size.x),
                   std::max(extent.high.y, low.y + size.y)};
  }
  for (const GameObject* child : object.children()) add_pictures(*child, extent);
}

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
  Extent extent;
  add_pictures(self, extent);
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
