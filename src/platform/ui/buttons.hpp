#pragma once

#include <optional>
#include <string>

#include "platform/base/ids.hpp"
#include "platform/core/component.hpp"

namespace platform {

/// A tap button of the 2D toolkit: a press and then a release over the
/// object's collider sends `operation` to the behaviours of `target`. A
/// disabled button ignores taps.
class TapButton final : public Component {
 public:
  [[nodiscard]] std::string_view type_name() const override { return "tap_button"; }
  [[nodiscard]] bool enabled() const { return enabled_; }
  void set_enabled(bool enabled) { enabled_ = enabled; }
  /// Sends the operation as a completed tap would.
  void click();

  ObjectId target = kNoObject;
  std::string operation;
  /// A button that is always there beside the task (sound, hint): scanning
  /// offers it only at the end of each round, after everything the task uses.
  bool scan_at_round_end = false;

 private:
  bool enabled_ = true;
};

/// A button of the user-interface layer: like a tap button, with an
/// interactable flag and an optional integer argument for its operation.
class UIButton final : public Component {
 public:
  [[nodiscard]] std::string_view type_name() const override { return "ui_button"; }
  [[nodiscard]] bool interactable() const { return interactable_; }
  void set_interactable(bool value) { interactable_ = value; }
  void click();

  ObjectId target = kNoObject;
  std::string operation;
  std::optional<int> argument;

 private:
  bool interactable_ = true;
};

/// A progress slider of the user-interface layer.
class Slider final : public Component {
 public:
  [[nodiscard]] std::string_view type_name() const override { return "slider"; }
  [[nodiscard]] float value() const { return value_; }
  /// Sets the value, kept within [min_value, max_value] as such sliders do.
  void set_value(float v);
  /// The fill shown, 0 to 1.
  [[nodiscard]] float fraction() const;

  float min_value = 0;
  float max_value = 1;

 private:
  float value_ = 0;
};

}  // namespace platform
