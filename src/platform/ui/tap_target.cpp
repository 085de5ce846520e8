/*
 * Reduces a collider to a flat disc or upright rectangle in world space, so that hit areas can be
 * compared without the physics engine. An area is built from the object's position, the scaled
 * offset and the shape's scaled size; no rotation enters. Overlap tests are strict, so areas that
 * only touch do not overlap.
 */
#include "platform/ui/tap_target.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/ui/buttons.hpp"

namespace platform {

namespace {

/// Whether a disc reaches into a rectangle: the rectangle's point nearest to
/// the disc's centre lies inside the disc.
bool disc_meets(const HitArea& disc, const HitArea& box) {
  // Each distance is zero while the disc's centre is within the box's span on that axis. A disc of
  // diameter 2 at x 3, level with a box 4 wide at 0, gives dx 1, equal to r: they touch but do not
  // meet.
  const float dx = std::max(std::abs(disc.centre.x - box.centre.x) - box.size.x / 2, 0.0f);
  const float dy = std::max(std::abs(disc.centre.y - box.centre.y) - box.size.y / 2, 0.0f);
  const float r = disc.size.x / 2;
  return dx * dx + dy * dy < r * r;
}

}  // namespace

bool HitArea::overlaps(const HitArea& other) const {
  if (round && other.round) {
    const float dx = centre.x - other.centre.x;
    const float dy = centre.y - other.centre.y;
    const float reach = (size.x + other.size.x) / 2;
    return dx * dx + dy * dy < reach * reach;
  }
  if (round) return disc_meets(*this, other);
  if (other.round) return disc_meets(other, *this);
  return std::abs(centre.x - other.centre.x) * 2 < size.x + other.size.x &&
         std::abs(centre.y - other.centre.y) * 2 < size.y + other.size.y;
}

HitArea hit_area(const Collider& collider, Vec3 scale) {
  // Sizes take the scale without its sign, so a mirrored object keeps positive sizes; the offset
  // below keeps the sign and flips with the object.
  const Vec2 s{std::abs(scale.x), std::abs(scale.y)};
  const Vec3 origin = collider.object().position();
  const Vec2 centre{origin.x + collider.offset.x * scale.x, origin.y + collider.offset.y * scale.y};
  switch (collider.shape()) {
    case Collider::Shape::Box:
      return {centre, {collider.size.x * s.x, collider.size.y * s.y}};
    case Collider::Shape::Circle: {
      // A disc has one diameter, so the smaller scale decides: radius 0.5 at scale 2 by 3 gives 2.
      const float diameter = 2 * collider.radius * std::min(s.x, s.y);
      return {centre, {diameter, diameter}, true};
    }
    case Collider::Shape::Polygon:
      break;
  }
  if (collider.points.empty()) return {centre, {}};
  Vec2 low = collider.points.front();
  Vec2 high = low;
  for (const Vec2 p : collider.points) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  // The points need not surround the origin, so their midpoint shifts the centre: x from 0 to 4 at
  // scale -1 shifts it by -2 and keeps width 4.
  return {{centre.x + (low.x + high.x) / 2 * scale.x, centre.y + (low.y + high.y) / 2 * scale.y},
          {(high.x - low.x) * s.x, (high.y - low.y) * s.y}};
}

HitArea hit_area(const Collider& collider) {
  return hit_area(collider, collider.object().lossy_scale());
}

const Collider* tap_collider(const GameObject& object) {
  if (object.find<TapButton>() == nullptr && object.find<UIButton>() == nullptr) return nullptr;
  return object.find<Collider>();
}

}  // namespace platform
