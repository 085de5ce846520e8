/*
 * Gives an object a small endless motion by starting one ping-pong tween in start(); nothing runs
 * per frame and no state is kept here. One end of each swing is the pose the object has at that
 * moment, or for the rocking, that pose turned a little. The object must therefore be in place
 * before start() runs.
 */
#include "game/effects/attention_effects.hpp"

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

using platform::Ease;
using platform::TweenKind;
using platform::TweenLoop;

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kRockDegrees = 5.0f;
constexpr float kRockSpeed = 45.0f;  // degrees per second
constexpr float kBobDistance = 0.2f;
constexpr float kBobSeconds = 0.5f;
}  // namespace

void ScaleBtnEffect::start() {
  // The pulse scale is a target, not a factor: an object at scale 1 grows by a tenth in 0.5 s and
  // takes as long to shrink back.
  engine().tweens().start(object(), {.kind = TweenKind::Scale,
                                     .x = kPulseScale,
                                     .y = kPulseScale,
                                     .duration = kPulseSeconds,
                                     .ease = Ease::OutElastic,
                                     .loop = TweenLoop::PingPong});
}

void ButtonEffect::start() {
  platform::Vec3 r = object().rotation();
  // The tilt is applied before the tween starts, so the swing has two sides. From 0 the button
  // jumps to 5, then covers the 10 degrees to -5 at 45 per second, about 0.22 s each way.
  r.z += kRockDegrees;
  object().set_rotation(r);
  engine().tweens().start(object(), {.kind = TweenKind::Rotate,
                                     .z = -kRockDegrees,
                                     .speed = kRockSpeed,
                                     .ease = Ease::Linear,
                                     .loop = TweenLoop::PingPong});
}

void DownArrowEffect::start() {
  const platform::Vec3 p = object().position();
  engine().tweens().start(object(), {.kind = TweenKind::Move,
                                     .x = p.x,
                                     .y = p.y - kBobDistance,
                                     .z = 0.0f,
                                     .duration = kBobSeconds,
                                     .ease = Ease::OutSine,
                                     .loop = TweenLoop::PingPong});
}

void LeftArrowEffect::start() {
  const platform::Vec3 p = object().position();
  engine().tweens().start(object(), {.kind = TweenKind::Move,
                                     .x = p.x + kBobDistance,
                                     .y = p.y,
                                     .z = 0.0f,
                                     .duration = kBobSeconds,
                                     .ease = Ease::OutSine,
                                     .loop = TweenLoop::PingPong});
}

}  // namespace game
