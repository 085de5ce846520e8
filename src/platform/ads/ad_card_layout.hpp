#pragma once

namespace platform {

/// Where the simulated ad network's full-screen card lies on the game's
/// view, as fractions of the view (x right, y down): the renderer draws it
/// there and a tap is tested against it there.
struct ViewRect {
  float left;
  float top;
  float width;
  float height;
  [[nodiscard]] bool contains(float x, float y) const {
    return x >= left && x <= left + width && y >= top && y <= top + height;
  }
};

/// The card over the dimmed game.
inline constexpr ViewRect kAdCard{0.25f, 0.25f, 0.5f, 0.5f};
/// The card's way out: the advertiser's page ("Learn more").
inline constexpr ViewRect kAdCardLink{0.35f, 0.6f, 0.3f, 0.1f};

}  // namespace platform
