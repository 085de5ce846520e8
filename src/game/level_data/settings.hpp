#pragma once

#include <array>
#include <string_view>

namespace game {

/// Where a level is played: the three pictures of its backdrop (the middle
/// band with the horizon, the sky above it and the deck below it, which a
/// wide or a tall screen shows) and the string the generator hangs over it.
struct Setting {
  std::string_view name;
  std::string_view backdrop;
  std::string_view sky_above;
  std::string_view deck_below;
};

inline constexpr std::array kSettings{
    Setting{"garden", "sprites/bg_garden.svg", "sprites/bg_sky_above.svg",
            "sprites/bg_deck_below.svg"},
    Setting{"seaside", "sprites/bg_seaside.svg", "sprites/bg_sky_above.svg",
            "sprites/bg_deck_below.svg"},
    Setting{"park", "sprites/bg_park.svg", "sprites/bg_sky_above.svg", "sprites/bg_deck_below.svg"},
    Setting{"rooftop", "sprites/bg_rooftop.svg", "sprites/bg_sky_above.svg",
            "sprites/bg_deck_below.svg"},
    Setting{"evening", "sprites/bg_evening.svg", "sprites/bg_sky_above_evening.svg",
            "sprites/bg_deck_below.svg"},
    Setting{"night", "sprites/bg_night.svg", "sprites/bg_sky_above_night.svg",
            "sprites/bg_deck_below_night.svg"},
};

/// The setting of that name; null when there is none.
[[nodiscard]] constexpr const Setting* find_setting(std::string_view name) {
  for (const Setting& setting : kSettings) {
    if (setting.name == name) return &setting;
  }
  return nullptr;
}

}  // namespace game
