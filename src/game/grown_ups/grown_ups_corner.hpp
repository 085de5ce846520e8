#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"

namespace platform {
class Engine;
}

namespace game {

/// The grown-ups' corner, opened from the main menu behind the gate: big
/// buttons for the sound (the same setting as the sound button), one-switch
/// scanning and its speed, and how the level clock runs; a short text of
/// what the game keeps; a way back (its back button or the back key). Each
/// change is stored at once and takes effect at once (the clock from the
/// next level started).
///
/// Its words are fields of the scene: `On` and `Off`, `Seconds` with
/// "{seconds}" where the scanning speed goes, and `ClockPaces`, the name of
/// each way the clock can run, in the order of `ClockPace`.
class GrownUpsCorner : public platform::Behaviour {
 public:
  void read_fields(platform::FieldReader& fields) override;
  void update() override;
  [[nodiscard]] const platform::OperationTable& operations() const override;

  /// Shows the corner (the gate sends it once passed).
  void Open();
  void clickBack();
  void clickSound();
  void clickScanning();
  /// Scanning rests half a second longer or shorter on each target.
  void clickScanSlower();
  void clickScanFaster();
  /// The clock's next way of running: normal, 1.5x, 2x slower, no limit, normal ...
  void clickClock();
  /// Steps through the device's language and each language the game has.
  void clickLanguage();

  [[nodiscard]] bool is_open() const { return open_; }
  /// Open, or closed during this frame: the back key of this frame was the corner's.
  [[nodiscard]] bool holds_back_key() const;

 private:
  /// Writes each setting's value on its button.
  void show_settings();
  void close();

  // The catalogue ids of the values the buttons show.
  std::string on_;
  std::string off_;
  std::string seconds_;
  std::vector<std::string> clock_paces_;
  bool open_ = false;
  std::uint64_t closed_frame_ = 0;
};

/// Whether the grown-ups' gate or corner of the scene took this frame's back key.
[[nodiscard]] bool grown_ups_hold_back_key(platform::Engine& engine);

}  // namespace game
