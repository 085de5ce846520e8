#pragma once

#include <iosfwd>
#include <string>

namespace platform {
class Engine;
}

namespace game {

/// Checks that `level` is played in a setting the game knows and that the
/// loaded scene's backdrop draws that setting's pictures. Writes one line,
/// naming the level or the scene file and the object, for each fault and
/// returns their number.
int check_setting(const platform::Engine& engine, int level, const std::string& file,
                  std::ostream& out);

}  // namespace game
