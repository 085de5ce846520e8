#pragma once

#include "platform/math/vec.hpp"

namespace platform {
class GameObject;
}

namespace game {

// The grip-and-follow arithmetic every drag behaviour shares. The pointer is
// read from the engine's input during a pointer hook and converted through
// the main camera at screen depth 0.

/// The pointer's world point this frame.
[[nodiscard]] platform::Vec3 pointer_world(const platform::GameObject& object);

/// The object's world position minus the pointer's world point: kept from the
/// press so the grip point stays under the pointer while dragging.
[[nodiscard]] platform::Vec3 grip_offset(const platform::GameObject& object);

/// Moves the object to the pointer plus `offset`, at the fixed depth `z`.
/// Nothing limits the position: a tool can be dragged off the screen.
void follow_pointer(platform::GameObject& object, platform::Vec3 offset, float z);

}  // namespace game
