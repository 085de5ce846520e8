#pragma once

#include <string>

#include "platform/core/behaviour.hpp"

namespace platform {
class Engine;
}

namespace game {

/// A one-off turn that a caller adds and starts: half a second after
/// slideEffect begins, the object turns to `angle` about one axis; `time`
/// seconds later the effect removes itself. Its start-up and per-frame
/// operations do nothing.
class SlideEffect : public platform::Behaviour {
 public:
  SlideEffect() = default;
  SlideEffect(float angle_degrees, float seconds, float degrees_per_second, std::string axis_name);

  /// Shared by every SlideEffect of the run: false from the moment a slide
  /// starts until a slide's turn has finished.
  static bool& isSlideEffectDone(platform::Engine& engine);

  /// The slide itself; works on its arguments, not on the fields. `axis` is
  /// "x", "y" or "z"; the tween gets both the duration and the speed.
  platform::Routine slideEffect(float angle_degrees, float seconds, float degrees_per_second,
                                std::string axis_name);
  /// The turn's completion message.
  void rotateDone();

  [[nodiscard]] const platform::OperationTable& operations() const override;

  float angle = 0;
  float time = 0;
  float speed = 0;
  std::string axis;
};

}  // namespace game
