#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/vec.hpp"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

// What the built-in player can see of the scene: names, positions, sprite
// alphas, button states and attached behaviours. Nothing here changes the
// scene.

/// The object's world position in the plane.
[[nodiscard]] platform::Vec2 flat_position(const platform::GameObject& object);

/// A point on the object where a press reaches it (no other collider drawn
/// above it there), or none when it cannot be pressed anywhere.
[[nodiscard]] std::optional<platform::Vec2> press_point(platform::Engine& engine,
                                                        platform::GameObject& object);

/// Whether the object carries a live behaviour whose class name starts with
/// `prefix` ("MopDrag" matches MopDrag and MopDrag2 ... MopDrag5).
[[nodiscard]] bool carries_behaviour(const platform::GameObject& object, std::string_view prefix);

/// Whether the object has a tap button that takes taps now.
[[nodiscard]] bool tap_enabled(const platform::GameObject& object);

/// The sprite alpha, or none without a sprite.
[[nodiscard]] std::optional<float> sprite_alpha(const platform::GameObject& object);

/// Whether the object's first collider is switched on.
[[nodiscard]] bool collider_enabled(const platform::GameObject& object);

/// Half the height of the object's first collider in world units (0 without one).
[[nodiscard]] float collider_half_height(const platform::GameObject& object);

/// The world centre of the object's first collider (its position without one).
[[nodiscard]] platform::Vec2 collider_centre(const platform::GameObject& object);

/// Every active object of the scene, parents before children, into `out`
/// (emptied first, its memory kept for the next look).
void scene_objects(const platform::Engine& engine, std::vector<platform::GameObject*>& out);

}  // namespace game
