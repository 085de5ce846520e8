/*
 * Turns random draws into whole gestures, queued as timed input events and fed to the engine frame
 * by frame. before_frame sends what is due; once the queue is empty and the pause has run out,
 * plan picks a weighted gesture and a helper queues its events. Aim is taken from the scene at
 * planning time, so a long gesture keeps its points even if objects move meanwhile. Choice, aim
 * and timing share one random source, so an added or removed draw shifts what follows for a given
 * seed.
 */
#include "monkey/monkey_player.hpp"

#include <algorithm>
#include <vector>

#include "game/autoplay/scene_view.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/buttons.hpp"

namespace monkey {

namespace {

using Kind = platform::InputEvent::Kind;

/// How far from an object's press point a tap "near" it lands, world units.
constexpr float kNearWorldUnits = 0.4f;
/// How far outside the view a stray tap may land, pixels.
constexpr float kOffViewPixels = 40;

/// The gestures and how often each is chosen (weights).
enum class Gesture { TapNear, Drag, Hold, Burst, BackKey, TapAnywhere, Idle };
struct Weighted {
  Gesture gesture;
  int weight;
};
// The weights happen to total 100, so each reads as a percentage, but plan sums them itself and
// any positive total works.
constexpr Weighted kGestures[] = {
    {Gesture::TapNear, 30}, {Gesture::Drag, 25},        {Gesture::Hold, 8}, {Gesture::Burst, 10},
    {Gesture::BackKey, 7},  {Gesture::TapAnywhere, 12}, {Gesture::Idle, 8},
};

// Both ends are included when drawn through frames, so low must not exceed high.
struct Range {
  int low;
  int high;
};
constexpr Range kPauseFrames{0, 20};
// A hold of 0 puts press and release in the same frame.
constexpr Range kTapHoldFrames{0, 4};
constexpr Range kLongHoldFrames{20, 150};
constexpr Range kDragSteps{2, 40};
constexpr Range kBurstEvents{3, 15};
constexpr Range kIdleFrames{5, 90};
/// One drag in this many is not released: the next gesture finds the pointer held.
constexpr int kUnreleasedDragOdds = 10;

}  // namespace

// A pause starts counting only after the last planned event has gone out, because the countdown
// runs only while the queue is empty.
void MonkeyPlayer::before_frame(platform::Engine& engine) {
  if (planned_.empty()) {
    if (pause_frames_ > 0) {
      --pause_frames_;
      return;
    }
    plan(engine);
    // Added rather than assigned: an idle gesture has just set its own pause, and this lengthens
    // it, to between 5 and 110 frames in all.
    pause_frames_ += frames(kPauseFrames.low, kPauseFrames.high);
  }
  while (!planned_.empty() && planned_.front().wait_frames <= 0) {
    engine.input().push(planned_.front().event);
    planned_.pop_front();
    ++events_;
  }
  // Only the front event counts down, since waits are relative to the event before. With waits 0
  // and 3, the press goes out in frame 0 and the release in frame 3.
  if (!planned_.empty()) --planned_.front().wait_frames;
}

void MonkeyPlayer::plan(platform::Engine& engine) {
  int total = 0;
  for (const Weighted& w : kGestures) total += w.weight;
  // Each weight is subtracted until the pick falls inside one. A pick of 60 leaves 30 after
  // TapNear and 5 after Drag, which is below 8, so Hold is chosen.
  int pick = frames(0, total - 1);
  Gesture gesture = Gesture::Idle;
  for (const Weighted& w : kGestures) {
    if (pick < w.weight) {
      gesture = w.gesture;
      break;
    }
    pick -= w.weight;
  }
  switch (gesture) {
    case Gesture::TapNear:
      plan_tap(near_target(engine), frames(kTapHoldFrames.low, kTapHoldFrames.high));
      break;
    case Gesture::Drag:
      plan_drag(near_target(engine), frames(0, 1) == 0 ? near_target(engine) : anywhere(engine),
                frames(kDragSteps.low, kDragSteps.high), frames(1, kUnreleasedDragOdds) != 1);
      break;
    case Gesture::Hold:
      plan_tap(near_target(engine), frames(kLongHoldFrames.low, kLongHoldFrames.high));
      break;
    case Gesture::Burst:
      plan_burst(engine);
      break;
    case Gesture::BackKey:
      plan_back_key();
      break;
    case Gesture::TapAnywhere:
      plan_tap(anywhere(engine), frames(kTapHoldFrames.low, kTapHoldFrames.high));
      break;
    case Gesture::Idle:
      // Queues nothing, so before_frame sends no events until the pause is over.
      pause_frames_ = frames(kIdleFrames.low, kIdleFrames.high);
      break;
  }
}

void MonkeyPlayer::pointer(Kind kind, platform::Vec2 screen, int wait_frames) {
  planned_.push_back({wait_frames, {.kind = kind, .screen = screen}});
}

void MonkeyPlayer::plan_tap(platform::Vec2 at, int hold_frames) {
  pointer(Kind::PointerDown, at, 0);
  pointer(Kind::PointerUp, at, hold_frames);
}

void MonkeyPlayer::plan_drag(platform::Vec2 from, platform::Vec2 to, int steps, bool release) {
  pointer(Kind::PointerDown, from, 0);
  // Starts at 1 because the press already covers the start point; the last step has f = 1 and
  // lands on the target. From x 0 to 100 in 4 steps, the moves go to 25, 50, 75 and 100, one per
  // frame.
  for (int i = 1; i <= steps; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    pointer(Kind::PointerMove, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}, 1);
  }
  if (release) pointer(Kind::PointerUp, to, 1);
}

// Kinds are drawn independently, so a release may come without a press, or two presses in a row.
void MonkeyPlayer::plan_burst(platform::Engine& engine) {
  constexpr Kind kKinds[] = {Kind::PointerDown, Kind::PointerMove, Kind::PointerUp, Kind::KeyDown,
                             Kind::KeyUp};
  const int count = frames(kBurstEvents.low, kBurstEvents.high);
  for (int i = 0; i < count; ++i) {
    const Kind kind = kKinds[frames(0, static_cast<int>(std::size(kKinds)) - 1)];
    const platform::Vec2 at = frames(0, 1) == 0 ? near_target(engine) : anywhere(engine);
    // Most of a burst lands in one frame.
    const int wait = frames(0, 3) == 0 ? 1 : 0;
    if (kind == Kind::KeyDown || kind == Kind::KeyUp) {
      planned_.push_back({wait, {.kind = kind, .key = platform::InputEvent::Key::Escape}});
    } else {
      pointer(kind, at, wait);
    }
  }
}

void MonkeyPlayer::plan_back_key() {
  const platform::InputEvent::Key back = platform::InputEvent::Key::Escape;
  planned_.push_back({0, {.kind = Kind::KeyDown, .key = back}});
  planned_.push_back({frames(0, 3), {.kind = Kind::KeyUp, .key = back}});
}

platform::Vec2 MonkeyPlayer::near_target(platform::Engine& engine) {
  std::vector<platform::GameObject*> all;
  game::scene_objects(engine, all);
  std::vector<platform::GameObject*> targets;
  for (platform::GameObject* o : all) {
    if (o->find<platform::TapButton>() != nullptr || o->find<platform::UIButton>() != nullptr ||
        o->find<platform::Collider>() != nullptr) {
      targets.push_back(o);
    }
  }
  // Also keeps the index draw below valid: with no targets its upper end would be -1.
  if (targets.empty()) return anywhere(engine);
  platform::GameObject& target = *targets[frames(0, static_cast<int>(targets.size()) - 1)];
  const platform::Vec2 centre = game::collider_centre(target);
  // The offset is applied in world units before projection, so its size in pixels follows the
  // camera.
  const platform::Vec3 screen =
      engine.camera().world_to_screen({centre.x + between(-kNearWorldUnits, kNearWorldUnits),
                                       centre.y + between(-kNearWorldUnits, kNearWorldUnits), 0});
  return {screen.x, screen.y};
}

platform::Vec2 MonkeyPlayer::anywhere(platform::Engine& engine) {
  const auto& camera = engine.camera();
  // On a view 1280 pixels wide, x runs from -40 to 1320.
  return {between(-kOffViewPixels, static_cast<float>(camera.screen_width()) + kOffViewPixels),
          between(-kOffViewPixels, static_cast<float>(camera.screen_height()) + kOffViewPixels)};
}

}  // namespace monkey
