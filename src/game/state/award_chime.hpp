#pragma once

#include <array>
#include <string_view>

namespace platform {
class Engine;
}

namespace game {

/// The chime of a piece in the bin or a thing put back, lowest first: each
/// chime that comes while the one before still rings plays the next, a step
/// higher, so a quick streak climbs instead of repeating one sound.
inline constexpr std::array<std::string_view, 3> kAwardChimes = {"task", "taskUp1", "taskUp2"};

/// Plays the award chime the streak has reached (the first when nothing rings).
void play_award_chime(platform::Engine& engine);

}  // namespace game
