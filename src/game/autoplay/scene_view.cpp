/*
 * Answers the planners' questions about the scene: where an object is, where it can be pressed,
 * what it carries and whether it takes contact. `scene_objects` lists the objects the planners
 * walk through, while the other functions look at one object at a time. `press_point` joins
 * `collider_centre` and `half_extents` to pick points on the collider, then asks the pointer
 * router which object is on top at each of them.
 */
#include "game/autoplay/scene_view.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/buttons.hpp"

namespace game {

namespace {

// Where within a collider the player tries to press, as fractions of its
// half-extents: the centre first, then around it.
constexpr std::array<platform::Vec2, 9> kPressTries{{
    {0, 0},
    {0.5f, 0},
    {-0.5f, 0},
    {0, 0.5f},
    {0, -0.5f},
    {0.5f, 0.5f},
    {-0.5f, 0.5f},
    {0.5f, -0.5f},
    {-0.5f, -0.5f},
}};

// Half the width and height in world units, from the collider's shape and its object's scale.
// Signs are dropped, so a box 3 wide on a mirrored object with scale -2 still gives 3.
platform::Vec2 half_extents(const platform::Collider& collider) {
  const platform::Vec3 scale = collider.object().lossy_scale();
  if (collider.shape() == platform::Collider::Shape::Circle) {
    // A circle takes the larger axis: radius 0.5 under scale (2, 3) gives 1.5 both ways.
    const float r = collider.radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return {r, r};
  }
  if (collider.shape() == platform::Collider::Shape::Polygon) {
    // The side farther from the offset sets the extent: points from x = -1 to 3 with offset 0 give
    // 3, not 2.
    platform::Vec2 extent{};
    for (const platform::Vec2& p : collider.points) {
      extent.x = std::max(extent.x, std::abs(p.x - collider.offset.x));
      extent.y = std::max(extent.y, std::abs(p.y - collider.offset.y));
    }
    return {extent.x * std::abs(scale.x), extent.y * std::abs(scale.y)};
  }
  return {collider.size.x * 0.5f * std::abs(scale.x), collider.size.y * 0.5f * std::abs(scale.y)};
}

}  // namespace

platform::Vec2 flat_position(const platform::GameObject& object) {
  const platform::Vec3 p = object.position();
  return {p.x, p.y};
}

platform::Vec2 collider_centre(const platform::GameObject& object) {
  if (const auto* collider = object.find<platform::Collider>()) {
    const platform::Vec3 c = object.transform_point({collider->offset.x, collider->offset.y, 0});
    return {c.x, c.y};
  }
  return flat_position(object);
}

float collider_half_height(const platform::GameObject& object) {
  const auto* collider = object.find<platform::Collider>();
  return collider == nullptr ? 0 : half_extents(*collider).y;
}

std::optional<platform::Vec2> press_point(platform::Engine& engine, platform::GameObject& object) {
  const auto* collider = object.find<platform::Collider>();
  if (collider == nullptr || !collider->enabled()) return std::nullopt;
  const platform::Vec2 centre = collider_centre(object);
  const platform::Vec2 half = half_extents(*collider);
  for (const platform::Vec2& f : kPressTries) {
    const platform::Vec2 p{centre.x + f.x * half.x, centre.y + f.y * half.y};
    // Only the object itself counts: with a child on top at the centre, the tries go on to points
    // half an extent away.
    if (engine.pointer().topmost_at(p) == &object) return p;
  }
  return std::nullopt;
}

bool carries_behaviour(const platform::GameObject& object, std::string_view prefix) {
  const auto& components = object.components();
  return std::any_of(components.begin(), components.end(), [prefix](const auto& component) {
    const platform::Behaviour* b = component->as_behaviour();
    return b != nullptr && !b->removed() && b->class_name().starts_with(prefix);
  });
}

bool tap_enabled(const platform::GameObject& object) {
  const auto* button = object.find<platform::TapButton>();
  return button != nullptr && button->enabled();
}

std::optional<float> sprite_alpha(const platform::GameObject& object) {
  if (const auto* sprite = object.find<platform::Sprite>()) return sprite->color.a;
  return std::nullopt;
}

bool collider_enabled(const platform::GameObject& object) {
  const auto* collider = object.find<platform::Collider>();
  return collider != nullptr && collider->enabled();
}

void scene_objects(const platform::Engine& engine, std::vector<platform::GameObject*>& out) {
  out.clear();
  engine.for_each_object([&out](platform::GameObject& o) {
    // Removed objects are left out too. The list holds plain pointers, so fill it again for each
    // look rather than keep it.
    if (!o.removed() && o.active_in_hierarchy()) out.push_back(&o);
  });
}

}  // namespace game
