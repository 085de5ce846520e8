#pragma once

#include <string_view>

namespace platform {
class Collider;
}

namespace game {

/// Alpha a water spot or the mud loses each time a tool head enters it; from
/// 1, fifteen entries take it to about -0.05.
inline constexpr float kFadeStep = 0.07f;

/// One entry of a cleaning head into a dirty surface. While the surface still
/// shows (alpha above 0) it fades one step and the tool's sound plays if it
/// was silent; once faded, the surface's collider is switched off so it takes
/// no further contact, and the sound stops. Returns whether it faded a step.
bool scrub(platform::Collider& surface, std::string_view sound);

}  // namespace game
