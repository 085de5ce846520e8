/*
 * Walks an object tree depth first, widening one shared rectangle around each sprite; it starts
 * inverted, so the first sprite sets both corners and a tree with none leaves it empty().
 */
#include "platform/render/picture_extent.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/object.hpp"
#include "platform/render/sprite.hpp"

namespace platform {
namespace {

void add_pictures(const GameObject& object, PictureExtent& extent) {
  // Returning here also leaves out the children, whatever their own state.
  if (!object.active_in_hierarchy() || object.removed()) return;
  if (const auto* sprite = object.find<Sprite>()) {
    const Vec3 scale = object.lossy_scale();
    const Vec2 size{std::abs(sprite->size.x * scale.x), std::abs(sprite->size.y * scale.y)};
    // Mirrored, the pivot counts from the other side, as the drawing does.
    const bool mirrored_x = (scale.x < 0) != sprite->flip_x;
    // A flip and a negative scale cancel out. With pivot 0.25, width 4 and x 10, the picture spans
    // 9 to 13 plain and 7 to 11 mirrored.
    const float pivot_x = mirrored_x ? 1.0f - sprite->pivot.x : sprite->pivot.x;
    const float pivot_y = scale.y < 0 ? 1.0f - sprite->pivot.y : sprite->pivot.y;
    const Vec3 at = object.position();
    const Vec2 low{at.x - pivot_x * size.x, at.y - pivot_y * size.y};
    extent.low = {std::min(extent.low.x, low.x), std::min(extent.low.y, low.y)};
    extent.high = {std::max(extent.high.x, low.x + size.x),
                   std::max(extent.high.y, low.y + size.y)};
  }
  for (const GameObject* child : object.children()) add_pictures(*child, extent);
}

}  // namespace

PictureExtent picture_extent(const GameObject& object) {
  PictureExtent extent;
  add_pictures(object, extent);
  return extent;
}

}  // namespace platform
