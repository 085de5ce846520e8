/*
 * Checks the object's x each frame against the view's half width plus half its picture, taking the
 * view as centred on x = 0.
 */
#include "game/effects/wrap_around.hpp"

#include <cmath>

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"

namespace game {

void WrapAround::update() {
  platform::GameObject& self = object();
  const auto* sprite = self.find<platform::Sprite>();
  // A mirrored picture has a negative scale; its width must still count as positive.
  const float half_picture =
      sprite != nullptr ? std::abs(sprite->size.x * self.lossy_scale().x) / 2 : 0.0f;
  // Gone once its near edge is past the view's edge.
  const float gone = engine().camera().half_width() + half_picture;
  platform::Vec3 p = self.position();
  if (p.x < -gone) {
    // Keeps the overshoot: with gone at 6, -6.1 becomes 5.9, which is inside the limit and does
    // not wrap straight back.
    p.x += 2 * gone;
  } else if (p.x > gone) {
    p.x -= 2 * gone;
  } else {
    return;
  }
  self.set_position(p);
}

}  // namespace game
