/*
 * Keeps the audio's mute state and its stored preference in step, reading it at start and writing
 * it on each change.
 */
#include "game/state/sound_preference.hpp"

#include "platform/audio/audio_backend.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/preference_store.hpp"

namespace game {
namespace {
constexpr int kMuted = 1;
constexpr int kSoundOn = 0;
}  // namespace

void apply_sound_preference(platform::Engine& engine) {
  // Only 1 mutes, so an absent key, read as 0, leaves sound on.
  engine.audio().set_muted(engine.prefs().get_int(kSoundMutedKey) == kMuted);
}

void set_sound_muted(platform::Engine& engine, bool muted) {
  engine.audio().set_muted(muted);
  engine.prefs().set_int(kSoundMutedKey, muted ? kMuted : kSoundOn);
}

}  // namespace game
