#pragma once

#include <iosfwd>
#include <string>

namespace platform {
class Engine;
}

namespace game {

/// Checks every text of the loaded scene against its panel: the picture on
/// the text's own object, else on its parent, else the 16:9 view. A panel's
/// picture may keep its text to a part of itself (text_areas()). Each text is
/// measured as the renderer draws it on views of the supported sizes; one
/// line per text that runs past its panel, naming the scene file, the text's
/// object, the panel, the side and the view size. Returns the number of faults.
int check_text_fit(const platform::Engine& engine, const std::string& file, std::ostream& out);

}  // namespace game
