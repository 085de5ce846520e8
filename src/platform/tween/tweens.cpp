/*
 * Moves, rotates and scales scene objects over time. Starting a tween only records the request;
 * the update counts down its delay, reads the start value from the object, then writes an eased
 * value each frame until the tween ends. Ending a tween merely sets a flag, which the other
 * methods respect, and the next update erases it. Messages of finished tweens are sent last, once
 * the list is no longer being walked.
 */
#include "platform/tween/tweens.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/scene_tree.hpp"
#include "platform/time/time_reached.hpp"

namespace platform {

namespace {

// Axes without a target keep the base value: (1, 2, 3) with only y = 5 gives (1, 5, 3).
Vec3 with_axes(Vec3 base, const TweenRequest& r) {
  if (r.x) base.x = *r.x;
  if (r.y) base.y = *r.y;
  if (r.z) base.z = *r.z;
  return base;
}

float distance(Vec3 a, Vec3 b) {
  return (b - a).length();
}

}  // namespace

// An object has at most one live tween of each kind. Repeating an equal request returns the
// running tween's id without restarting it, even if it is paused; a different request ends the old
// tween, whose message is then not sent. The result is 0 when no tween can be started.
TweenId Tweens::start(GameObject& object, const TweenRequest& request) {
  if (object.is_stand_in() || object.removed()) return 0;
  for (auto& t : tweens_) {
    if (t.ended || t.object != object.id() || t.request.kind != request.kind) continue;
    if (t.request == request) return t.id;
    t.ended = true;
  }
  Tween tween;
  tween.id = next_id_++;
  tween.object = object.id();
  tween.request = request;
  // The delay is time below zero: with a delay of 0.5 and steps of 0.2, elapsed reads -0.3, -0.1,
  // then 0.1, and the tween begins with that 0.1 already counted.
  tween.elapsed = -request.delay;
  tweens_.push_back(tween);
  return tween.id;
}

void Tweens::for_object(const GameObject& object, const std::function<void(Tween&)>& fn) {
  for (auto& t : tweens_) {
    if (!t.ended && t.object == object.id()) fn(t);
  }
}

void Tweens::stop_all(const GameObject& object) {
  for_object(object, [](Tween& t) { t.ended = true; });
}

void Tweens::pause_all(const GameObject& object) {
  for_object(object, [](Tween& t) { t.paused = true; });
}

void Tweens::resume_all(const GameObject& object) {
  for_object(object, [](Tween& t) { t.paused = false; });
}

// The object stays where the last update put it, and the tween's message is not sent.
void Tweens::end(TweenId id) {
  for (auto& t : tweens_) {
    if (t.id == id) t.ended = true;
  }
}

// Paused tweens and those still in their delay count as running.
bool Tweens::is_running(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [id](const Tween& t) { return t.id == id && !t.ended; });
}

std::vector<TweenId> Tweens::running(const GameObject& object) const {
  std::vector<TweenId> ids;
  for (const auto& t : tweens_) {
    if (!t.ended && t.object == object.id()) ids.push_back(t.id);
  }
  return ids;
}

Vec3 Tweens::current_value(const Tween& tween, const GameObject& object) const {
  const bool local = tween.request.local;
  switch (tween.request.kind) {
    case TweenKind::Move:
      return local ? object.local_position() : object.position();
    case TweenKind::Rotate:
      return local ? object.local_rotation() : object.rotation();
    case TweenKind::Scale:
      return object.local_scale();
  }
  return {};
}

void Tweens::begin(Tween& tween, GameObject& object) {
  tween.begun = true;
  tween.from = current_value(tween, object);
  tween.to = with_axes(tween.from, tween.request);
  // A positive speed takes precedence over the duration: from x = 1 to x = 4 at speed 2 takes 1.5
  // s. An object already at its target gets a duration of 0.
  tween.duration = tween.request.speed > 0 ? distance(tween.from, tween.to) / tween.request.speed
                                           : tween.request.duration;
}

void Tweens::apply(const Tween& tween, GameObject& object, float fraction) const {
  const TweenRequest& r = tween.request;
  const Vec3 lerp = tween.from + (tween.to - tween.from) * fraction;
  // Starts from the object's present value so that axes not requested keep changes made by others
  // during the tween. The fraction is not clamped: from 2 to 6 at 1.1 gives 6.4, the overshoot of
  // back or elastic curves.
  Vec3 value = current_value(tween, object);
  if (r.x) value.x = lerp.x;
  if (r.y) value.y = lerp.y;
  if (r.z) value.z = lerp.z;
  const bool local = r.local;
  switch (r.kind) {
    case TweenKind::Move:
      local ? object.set_local_position(value) : object.set_position(value);
      break;
    case TweenKind::Rotate:
      local ? object.set_local_rotation(value) : object.set_rotation(value);
      break;
    case TweenKind::Scale:
      object.set_local_scale(value);
      break;
  }
}

void Tweens::update(double dt) {
  std::vector<TweenMessage> finished;
  for (auto& t : tweens_) {
    if (t.ended || t.paused) continue;
    GameObject* object = tree_.find_object(t.object);
    // A tween whose object is gone ends without its message.
    if (object == nullptr || object->removed()) {
      t.ended = true;
      continue;
    }
    t.elapsed += dt;
    if (!time_reached(t.elapsed, 0)) continue;  // still in its delay
    if (!t.begun) begin(t, *object);
    const Ease ease = t.request.ease;
    if (t.duration <= 0 && t.request.loop != TweenLoop::None) {
      // A repeating tween with no length (a speed tween already at its
      // target) holds the end value; like every loop it runs until stopped.
      apply(t, *object, ease_fraction(ease, 1.0f));
      continue;
    }
    if (t.duration <= 0 ||
        (t.request.loop == TweenLoop::None && time_reached(t.elapsed, t.duration))) {
      apply(t, *object, ease_fraction(ease, 1.0f));
      t.ended = true;
      // Copied, because the tween is erased before the message is sent.
      if (t.request.then) finished.push_back(*t.request.then);
      continue;
    }
    // Keeps the time left over, so loops do not drift: with a duration of 0.5, elapsed 1.2 becomes
    // 0.2 after two passes, and a ping-pong has turned twice and runs forwards again. The duration
    // is above 0 here, or the loop would not end.
    while (time_reached(t.elapsed, t.duration)) {
      t.elapsed -= t.duration;
      if (t.request.loop == TweenLoop::PingPong) t.backwards = !t.backwards;
    }
    // Within the tolerance a moment counts as reached, so elapsed may sit a hair below 0.
    const auto progress = static_cast<float>(std::max(t.elapsed, 0.0) / t.duration);
    apply(t, *object, ease_fraction(ease, t.backwards ? 1.0f - progress : progress));
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.ended; });
  // Messages go out after the bookkeeping so that they may start new tweens.
  for (const auto& message : finished) {
    // Looked up only now, since an earlier message may have removed the target; without one the
    // message is dropped.
    if (GameObject* target = tree_.find_object(message.target)) {
      target->send(message.operation);
    }
  }
}

}  // namespace platform
