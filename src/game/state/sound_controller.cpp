/*
 * Guards named sounds against needless restarts and keeps one music object for the whole run, both
 * through run-wide singletons.
 */
#include "game/state/sound_controller.hpp"

#include "game/state/scene_access.hpp"
#include "platform/engine/engine.hpp"

namespace game {

SoundController& SoundController::Inst(platform::Engine& engine) {
  return engine.run_singleton<SoundController>();
}

void SoundController::SoundPlaying(platform::Engine& engine, const std::string& SName) {
  // play_sound starts from the beginning, so without this check a repeated call would cut a
  // ringing sound back to its start.
  if (!sound_playing(engine, SName)) play_sound(engine, SName);
}

void SoundController::SoundStop(platform::Engine& engine, const std::string& SName) {
  if (sound_playing(engine, SName)) stop_sound(engine, SName);
}

BgSoundController* BgSoundController::Instance(platform::Engine& engine) {
  return engine.run_singleton<Kept>().instance.get();
}

void BgSoundController::awake() {
  BgSoundController* kept = Instance(engine());
  // The first copy finds no kept instance and records itself below; a later copy finds another and
  // must return before it replaces the record.
  if (kept != nullptr && kept != this) {
    engine().destroy(object());
    return;
  }
  engine().run_singleton<Kept>().instance = platform::Ref<BgSoundController>(this);
  engine().keep_across_loads(object());
}

}  // namespace game
