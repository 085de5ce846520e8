#pragma once

#include <optional>
#include <string>

#include "platform/base/ids.hpp"
#include "platform/tween/ease.hpp"

namespace platform {

/// The operation a finished tween calls by name, and whose behaviours receive it.
struct TweenMessage {
  std::string operation;
  ObjectId target = kNoObject;
  friend bool operator==(const TweenMessage&, const TweenMessage&) = default;
};

/// One tween of a scene object, filled with designated initialisers:
///
///   engine.tweens().start(basket, {.kind = TweenKind::Move, .x = 0.07f, .y = -1.84f,
///                                  .duration = 0.7f, .ease = Ease::OutElastic,
///                                  .then = TweenMessage{"AddDragTrash", self.id()}});
///
/// Axes left empty keep their value. Positions are world units (local to the
/// parent when `local`), rotations degrees, scales factors (always the
/// object's own scale). With a `speed` (units or degrees per second) instead
/// of a duration, the duration is the distance over the speed, measured when
/// the tween begins after its delay.
enum class TweenKind { Move, Rotate, Scale };
enum class TweenLoop { None, Loop, PingPong };

struct TweenRequest {
  TweenKind kind = TweenKind::Move;
  std::optional<float> x = std::nullopt;
  std::optional<float> y = std::nullopt;
  std::optional<float> z = std::nullopt;
  bool local = false;
  float duration = 0;
  float speed = 0;
  float delay = 0;
  Ease ease = Ease::Linear;
  TweenLoop loop = TweenLoop::None;
  std::optional<TweenMessage> then = std::nullopt;
  friend bool operator==(const TweenRequest&, const TweenRequest&) = default;
};

}  // namespace platform
