#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// What a sound is for, which sets how loud it plays in the mix: the music
/// stays under everything, the steady hum of a tool under the short effects,
/// and an award is the loudest thing the child hears.
enum class SoundRole { kMusic, kLoop, kEffect, kAward };

/// The role of this name in a recipe file ("music", "loop", "effect", "award").
[[nodiscard]] std::optional<SoundRole> sound_role_named(std::string_view name);
/// The names a recipe may use, for an error message.
[[nodiscard]] std::string_view sound_role_names();
/// The level the role's clips are scaled by before they reach the mix.
[[nodiscard]] double sound_role_level(SoundRole role);

}  // namespace platform
