#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// The sound button on the main menu and in every level: a tap mutes or
/// unmutes everything at once, and the button's picture shows which it is
/// (a speaker with waves, or crossed out). The choice is kept across runs.
class SoundToggle : public platform::Behaviour {
 public:
  static constexpr const char* kSoundOnImage = "sprites/btn_sound_on.svg";
  static constexpr const char* kSoundOffImage = "sprites/btn_sound_off.svg";

  void start() override;
  [[nodiscard]] const platform::OperationTable& operations() const override;

  /// The button's tap: turns the sound off when it is on, on when it is off.
  void clickSound();
  /// Shows the picture of the current state on the button's sprite (also
  /// after the grown-ups' corner changed it).
  void show_state();
};

}  // namespace game
