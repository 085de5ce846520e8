#pragma once

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Slider;
}

namespace game {

/// The loading screen between the selection and a level: fills its slider
/// frame by frame, then loads the chosen level's scene once.
class Loading : public platform::Behaviour {
 public:
  void read_fields(platform::FieldReader& fields) override;
  void start() override;
  void update() override;

  platform::Ref<platform::Slider> slider;
  /// True until the level has been asked for.
  bool isOK = true;
};

}  // namespace game
