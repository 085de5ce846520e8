/*
 * Keeps a grip by simple subtraction and addition: with the object at (5, 2) and the pointer at
 * (4, 2) the offset is (1, 0), so a pointer at (6, 3) puts the object at (7, 3).
 */
#include "game/tools/drag_motion.hpp"

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"

namespace game {

platform::Vec3 pointer_world(const platform::GameObject& object) {
  platform::Engine& engine = object.engine();
  const platform::Vec2 screen = engine.input().pointer_screen();
  return engine.camera().screen_to_world({screen.x, screen.y, 0});
}

platform::Vec3 grip_offset(const platform::GameObject& object) {
  return object.position() - pointer_world(object);
}

void follow_pointer(platform::GameObject& object, platform::Vec3 offset, float z) {
  const platform::Vec3 target = pointer_world(object) + offset;
  // Drops the z of the sum.
  object.set_position({target.x, target.y, z});
}

}  // namespace game
