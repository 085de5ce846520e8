#include "game/effects/rotate_axix.hpp"

#include <cmath>

#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"

namespace game {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;

float angle_of(float x, float y) {
  return std::atan2(y, x) * kDegreesPerRadian;
}
}  // namespace

// The pointer's direction from the object's centre as seen on screen, in
// degrees counter-clockwise from the screen's right. Screen rows count
// downwards, so y is turned round to measure angles the way world ones are.
float RotateAxix::pointer_angle() const {
  platform::Engine& e = engine();
  const platform::Vec2 pointer = e.input().pointer_screen();
  const platform::Vec3 centre = e.camera().world_to_screen(object().position());
  return angle_of(pointer.x - centre.x, centre.y - pointer.y);
}

void RotateAxix::on_pointer_down() {
  engine().log().info("123");
  const platform::Vec3 r = object().right();
  baseAngle = pointer_angle() - angle_of(r.x, r.y);
}

void RotateAxix::on_pointer_drag() {
  object().set_rotation({0, 0, pointer_angle() - baseAngle});
}

}  // namespace game
