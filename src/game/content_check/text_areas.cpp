#include "game/content_check/text_areas.hpp"

#include <array>

namespace game {

namespace {

/// A picture's text area in its own pixels (its viewBox, y down), as the
/// sprites' notes give it (content/sprites/README.md).
struct PictureArea {
  std::string_view picture;
  float width;
  float height;
  float left;
  float top;
  float right;
  float bottom;
};

constexpr std::array<PictureArea, 8> kAreas{{
    // the blank blue banner
    {"sprites/title.svg", 600, 220, 50, 42, 550, 168},
    // inside the dashed stitching
    {"sprites/policy_panel.svg", 800, 500, 23, 23, 777, 471},
    // the cream face right of the badge
    {"sprites/panel_clock.svg", 220, 90, 84, 15, 204, 71},
    {"sprites/panel_score.svg", 220, 90, 84, 15, 204, 71},
    // the plain card below the drawing, inside the stitching
    {"sprites/exit_popup.svg", 600, 360, 23, 190, 577, 337},
    {"sprites/popup_timeout.svg", 600, 400, 23, 216, 577, 377},
    // the face of the button, above its base
    {"sprites/btn_level.svg", 130, 130, 5, 5, 125, 116},
    {"sprites/points_badge.svg", 100, 56, 3, 3, 97, 50},
}};

}  // namespace

std::optional<TextArea> text_area(std::string_view picture) {
  for (const PictureArea& a : kAreas) {
    if (a.picture != picture) continue;
    return TextArea{a.left / a.width, a.top / a.height, a.right / a.width, a.bottom / a.height};
  }
  return std::nullopt;
}

}  // namespace game
