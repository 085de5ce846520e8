#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

// Decorations that start one tween of their own object at start-up and leave
// it to the tween facility from then on.

/// Breathes an arrow: its x scale swings to 0.98 and back without end.
class ArrowEffect : public platform::Behaviour {
 public:
  void start() override;
};

/// A long, slow spin: a nudge of +5 degrees, then a turn to -15000 degrees at
/// 20 degrees a second, after which the object rests.
class Rotation : public platform::Behaviour {
 public:
  void start() override;
};

/// Spins an object without end: three turns to -1080 degrees, then again.
class LoopRotate : public platform::Behaviour {
 public:
  void start() override;
};

}  // namespace game
