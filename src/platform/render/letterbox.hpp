#pragma once

#include "platform/math/color.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// What fills the output around the view when its shape is not the view's.
inline constexpr Color kBarColor = Color::black();

/// The part of the window the game's view fills, in output pixels.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
  friend bool operator==(const Viewport&, const Viewport&) = default;
};

/// The largest rectangle of the given aspect (width over height) centred in
/// an output of `width` x `height` pixels; bars fill the rest.
[[nodiscard]] Viewport letterbox(int width, int height, float aspect);

/// A point in window coordinates as pixels of the view, origin at the view's
/// top left. `pixel_ratio` is output pixels per window coordinate (above 1 on
/// high-density screens). Points over the bars lie outside 0..size.
[[nodiscard]] Vec2 window_to_view(Vec2 window, const Viewport& view, Vec2 pixel_ratio);

}  // namespace platform
