#pragma once

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Engine;
}

namespace game {

/// Plays or stops a named sound object only when that changes something.
class SoundController {
 public:
  /// The one instance of the run, created on first use.
  static SoundController& Inst(platform::Engine& engine);

  /// Plays the sound of the object named SName unless it already plays.
  void SoundPlaying(platform::Engine& engine, const std::string& SName);
  /// Stops the sound of the object named SName if it plays.
  void SoundStop(platform::Engine& engine, const std::string& SName);
};

/// Keeps one music object alive across scene loads: the first copy that
/// comes into being is kept for the run; every later copy (from a scene
/// loaded again) removes its whole object at the end of the frame, so the
/// kept music plays on without a break.
class BgSoundController : public platform::Behaviour {
 public:
  void awake() override;
  /// The kept instance, or null; never creates one.
  static BgSoundController* Instance(platform::Engine& engine);

 private:
  /// The run's record of which instance is kept.
  struct Kept {
    platform::Ref<BgSoundController> instance;
  };
};

}  // namespace game
