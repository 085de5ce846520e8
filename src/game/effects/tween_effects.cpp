/*
 * Hands each object's motion to the engine's tweens in start and needs no update of its own. Each
 * tween is given a target and a speed instead of a duration, so the time it takes depends on how
 * far the object is from the target when it starts.
 */
#include "game/effects/tween_effects.hpp"

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

using platform::Ease;
using platform::TweenKind;
using platform::TweenLoop;

namespace {
// From a scale of 1 the swing is 0.02, which at 0.1 a second takes 0.2 seconds each way.
constexpr float kArrowScaleX = 0.98f;
constexpr float kArrowScaleSpeed = 0.1f;  // scale units per second
constexpr float kRotationNudgeDegrees = 5.0f;
// From an angle of 0 the nudge gives 5, and the 15005 degrees left take about 750 seconds at 20 a
// second.
constexpr float kRotationTarget = -15000.0f;
constexpr float kRotationSpeed = 20.0f;  // degrees per second
// Three whole turns, so from an angle of 0 the loop starts over without a visible jump; one pass
// takes 1080 / 45 = 24 seconds.
constexpr float kLoopRotateTarget = -1080.0f;
constexpr float kLoopRotateSpeed = 45.0f;  // degrees per second
}  // namespace

void ArrowEffect::start() {
  engine().tweens().start(object(), {.kind = TweenKind::Scale,
                                     .x = kArrowScaleX,
                                     .speed = kArrowScaleSpeed,
                                     .ease = Ease::Linear,
                                     .loop = TweenLoop::PingPong});
}

void Rotation::start() {
  platform::Vec3 r = object().rotation();
  r.z += kRotationNudgeDegrees;
  object().set_rotation(r);
  engine().tweens().start(object(), {.kind = TweenKind::Rotate,
                                     .z = kRotationTarget,
                                     .speed = kRotationSpeed,
                                     .ease = Ease::Linear});
}

void LoopRotate::start() {
  engine().tweens().start(object(), {.kind = TweenKind::Rotate,
                                     .z = kLoopRotateTarget,
                                     .speed = kLoopRotateSpeed,
                                     .ease = Ease::Linear,
                                     .loop = TweenLoop::Loop});
}

}  // namespace game
