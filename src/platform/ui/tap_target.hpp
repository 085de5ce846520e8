#pragma once

#include "platform/math/vec.hpp"

namespace platform {

class Collider;
class GameObject;

/// The part of the world a collider answers the pointer in: a circle's disc
/// (`round`, `size` its diameter twice), or an upright rectangle: a box's own,
/// a polygon's bounds.
struct HitArea {
  Vec2 centre{};
  Vec2 size{};
  bool round = false;
  [[nodiscard]] float smaller_side() const { return size.x < size.y ? size.x : size.y; }
  [[nodiscard]] bool overlaps(const HitArea& other) const;
};

/// The hit area of a collider drawn at `scale` (its object's world scale,
/// unless the caller measures it at another one).
[[nodiscard]] HitArea hit_area(const Collider& collider, Vec3 scale);
[[nodiscard]] HitArea hit_area(const Collider& collider);

/// The collider of an object a finger taps to press a button (a tap or UI
/// button with a collider), or null when the object is no tap target.
[[nodiscard]] const Collider* tap_collider(const GameObject& object);

}  // namespace platform
