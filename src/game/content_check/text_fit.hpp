#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <string>

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

/// View heights the game is drawn at, in pixels: small windows, 720p, phones
/// (1080 of a 2340 x 1080 screen), tablets (1152 of 2048 x 1536), large screens.
inline constexpr std::array<int, 6> kTextFitViewHeights{360, 540, 720, 1080, 1152, 1440};

/// Checks every text of the loaded scene against its panel: the picture on
/// the text's own object, else on its parent, else the 16:9 view. A panel's
/// picture may keep its text to a part of itself (text_areas()). Each text is
/// measured as the renderer draws it on views of the supported sizes; one
/// line per text that runs past its panel, naming the scene file, the text's
/// object, the panel, the side and the view size. Returns the number of faults.
int check_text_fit(const platform::Engine& engine, const std::string& file, std::ostream& out);

/// Where the object's text runs past its panel on the first view size it
/// does ("object 'X': text \"...\" runs past ... on a view N pixels high"),
/// or nothing when it fits everywhere or the object shows no text.
[[nodiscard]] std::optional<std::string> text_fit_fault(const platform::GameObject& holder);

}  // namespace game
