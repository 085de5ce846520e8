/*
 * Runs a delayed turn as a routine that starts a rotate tween, waits for it and then removes its
 * own behaviour. The tween reports its end by message: the operation table maps the name
 * "rotateDone" to the method that sets the shared flag. That flag lives in a per-run singleton,
 * not in the effect, so it outlasts the removal.
 */
#include "game/effects/slide_effect.hpp"

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

namespace {
constexpr double kSlideDelaySeconds = 0.5;

struct SlideState {
  // Starts true, so code that asks before the first slide does not find one under way.
  bool done = true;
};

// An axis name other than "x", "y" or "z" sets no angle on the request.
platform::TweenRequest turn_about(const std::string& axis, float degrees) {
  platform::TweenRequest request{.kind = platform::TweenKind::Rotate};
  if (axis == "x") request.x = degrees;
  if (axis == "y") request.y = degrees;
  if (axis == "z") request.z = degrees;
  return request;
}
}  // namespace

SlideEffect::SlideEffect(float angle_degrees, float seconds, float degrees_per_second,
                         std::string axis_name)
    : angle(angle_degrees), time(seconds), speed(degrees_per_second), axis(std::move(axis_name)) {}

bool& SlideEffect::isSlideEffectDone(platform::Engine& engine) {
  return engine.run_singleton<SlideState>().done;
}

const platform::OperationTable& SlideEffect::operations() const {
  static const platform::OperationTable table =
      platform::OperationTable(Behaviour::operations()).add("rotateDone", &SlideEffect::rotateDone);
  return table;
}

platform::Routine SlideEffect::slideEffect(float angle_degrees, float seconds,
                                           float degrees_per_second, std::string axis_name) {
  // Cleared ahead of the first wait, so the half-second delay already counts as part of the slide.
  isSlideEffectDone(engine()) = false;
  co_await platform::wait_seconds(kSlideDelaySeconds);
  platform::TweenRequest turn = turn_about(axis_name, angle_degrees);
  turn.duration = seconds;
  turn.speed = degrees_per_second;
  // The text must match the name registered in the operation table.
  turn.then = platform::TweenMessage{"rotateDone", object().id()};
  engine().tweens().start(object(), turn);
  co_await platform::wait_seconds(seconds);
  // Tweens finish after routines in a frame: waiting for the end of the frame
  // lets a turn that ends together with the wait still report rotateDone.
  co_await platform::end_of_frame();
  object().remove(*this);
}

void SlideEffect::rotateDone() {
  isSlideEffectDone(engine()) = true;
}

}  // namespace game
