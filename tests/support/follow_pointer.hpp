#pragma once

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"

namespace test {

/// A fixture behaviour that puts its object under the pointer while the
/// pointer holds it, as a drag does.
class FollowPointer : public platform::Behaviour {
 public:
  void on_pointer_drag() override {
    const platform::Vec2 s = engine().input().pointer_screen();
    const platform::Vec3 w = engine().camera().screen_to_world({s.x, s.y, 0});
    object().set_position({w.x, w.y, 0});
  }
};

}  // namespace test
