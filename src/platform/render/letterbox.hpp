#pragma once

#include "platform/math/color.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// What shows where the scene draws nothing. The scenes' backdrops reach every
/// edge of every screen shape, so it shows only where content is missing.
inline constexpr Color kClearColor = Color::black();

/// A point in window coordinates as pixels of the output, origin top left.
/// `pixel_ratio` is output pixels per window coordinate (above 1 on
/// high-density screens). The game's camera covers the whole output.
[[nodiscard]] Vec2 window_to_output(Vec2 window, Vec2 pixel_ratio);

}  // namespace platform
