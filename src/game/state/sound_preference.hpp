#pragma once

#include <string_view>

namespace platform {
class Engine;
}

namespace game {

/// The preference key that keeps the sound off across runs: 1 muted, anything
/// else (absent) sound on. A key of its own beside the level keys.
inline constexpr std::string_view kSoundMutedKey = "SoundMuted";

/// Mutes or unmutes the audio as the stored preference says; run once when
/// the game is installed, before any scene plays a sound.
void apply_sound_preference(platform::Engine& engine);
/// Mutes or unmutes everything at once and stores the choice.
void set_sound_muted(platform::Engine& engine, bool muted);

}  // namespace game
