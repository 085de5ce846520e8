/*
 * Records a pointer gesture as a list of steps and plays back one per play_frame() call. The
 * builders return the gesture for chaining, and last_ carries the pointer position between them,
 * so press() comes before move_to() or release().
 */
#include "game/autoplay/gesture.hpp"

#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"

namespace game {

using Kind = platform::InputEvent::Kind;

Gesture& Gesture::press(platform::Vec2 at) {
  steps_.push_back({Kind::PointerMove, at});
  steps_.push_back({Kind::PointerDown, at});
  last_ = at;
  return *this;
}

Gesture& Gesture::move_to(platform::Vec2 to, int frames) {
  const platform::Vec2 from = last_;
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    // From x = 0 to 8 in 4 frames the moves reach 2, 4, 6 and 8.
    steps_.push_back(
        {Kind::PointerMove, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
  }
  last_ = to;
  return *this;
}

Gesture& Gesture::release() {
  steps_.push_back({Kind::PointerUp, last_});
  return *this;
}

Gesture& Gesture::tap(platform::Vec2 at) {
  return press(at).release();
}

Gesture& Gesture::wait(int frames) {
  for (int i = 0; i < frames; ++i) steps_.push_back({std::nullopt, last_});
  return *this;
}

bool Gesture::play_frame(platform::Engine& engine) {
  if (finished()) return false;
  const Step& step = steps_[next_++];
  if (step.kind) {
    // Converted at playback, so the camera's current position counts.
    const platform::Vec3 screen = engine.camera().world_to_screen({step.world.x, step.world.y, 0});
    engine.input().push({.kind = *step.kind, .screen = {screen.x, screen.y}});
  }
  return true;
}

}  // namespace game
