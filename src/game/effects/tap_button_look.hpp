#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// Shows at a glance whether a tap button takes taps: its picture is in full
/// colour while the button is enabled and dimmed while it is not. Children
/// of the button, where it has them, add to that:
///   "ButtonLock"    shown until the button is enabled for the first time;
///   "ButtonDone"    shown once it has been enabled and is locked again (used);
///   "ButtonPointer" an arrow that bobs towards the button while it is enabled.
/// It only reads the button's state, so the game's rules for locking and
/// unlocking stay where they are.
class TapButtonLook : public platform::Behaviour {
 public:
  void start() override;
  void update() override;

 private:
  bool opened_ = false;
  float pointer_side_ = 1;  ///< +1: the pointer sits right of the button and points left
};

}  // namespace game
