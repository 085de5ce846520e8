#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

// Behaviours that draw the eye to what the child should use next. Each starts
// one endless tween of its own object at start-up; the tween then belongs to
// the tween facility, so removing the behaviour leaves it running until the
// object's tweens are stopped or replaced.

/// Pulses a draggable object between its scale and 1.1.
class ScaleBtnEffect : public platform::Behaviour {
 public:
  void start() override;
};

/// Rocks a button or a leaf: +5 degrees at once, then swings to -5 and back.
class ButtonEffect : public platform::Behaviour {
 public:
  void start() override;
};

/// Bobs the guidance arrow 0.2 units down from where it starts (z set to 0).
class DownArrowEffect : public platform::Behaviour {
 public:
  void start() override;
};

/// Bobs an arrow 0.2 units to the right from where it starts (z set to 0).
class LeftArrowEffect : public platform::Behaviour {
 public:
  void start() override;
};

}  // namespace game
