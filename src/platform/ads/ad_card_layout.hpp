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
inline constexpr ViewRect kAdCard{0.22f, 0.2f, 0.56f, 0.6f};
/// The card's way out, the advertiser's page ("Learn more"): small, at the
/// right of the card's sky band, apart from the countdown a child watches.
inline constexpr ViewRect kAdCardLink{0.6f, 0.224f, 0.16f, 0.084f};

}  // namespace platform
