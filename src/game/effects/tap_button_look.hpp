#pragma once

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

namespace game {

/// Shows at a glance whether a tap button takes taps: its picture is in full
/// colour while the button is enabled and dimmed while it is not. Children
/// of the button, where it has them, add to that:
///   "ButtonLock"    shown until the button is enabled for the first time;
///   "ButtonDone"    shown once it has been enabled and is locked again (used);
///                   for a stage button with a `tool`, only once that tool has
///                   been sent away, so the tick means the stage is done;
///   "ButtonPointer" an arrow that bobs towards the button while it is enabled;
///   "ButtonPicture" the picture on a button whose own sprite is its frame
///                   only, dimmed with it.
/// It only reads the button's state, so the game's rules for locking and
/// unlocking stay where they are.
class TapButtonLook : public platform::Behaviour {
 public:
  void read_fields(platform::FieldReader& fields) override;
  void start() override;
  void update() override;

  /// The tool the button calls in (optional): its stage is done once the
  /// level sends it away.
  platform::Ref<platform::GameObject> tool;

 private:
  /// Whether the button's work is done: used, and its tool (if it has one) sent away.
  bool done(bool enabled);

  bool opened_ = false;
  bool tool_sent_away_ = false;
  float pointer_side_ = 1;  ///< +1: the pointer sits right of the button and points left
};

}  // namespace game
