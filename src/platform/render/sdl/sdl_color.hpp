#pragma once

// Platform-internal: uses SDL types.

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/math/color.hpp"

namespace platform {

/// A colour of the game (channels 0 to 1, clamped) as SDL's 8-bit colour.
[[nodiscard]] inline SDL_Color sdl_color(const Color& c) {
  constexpr float kMax = 255.0f;
  const auto byte = [](float unit) {
    return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * kMax));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace platform
