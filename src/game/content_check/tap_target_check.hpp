#pragma once

#include <iosfwd>
#include <string>

namespace platform {
class Engine;
}

namespace game {

/// The smallest side a tap target's hit area may have, in world units: about
/// 10 mm on a 6.1-inch phone held landscape, the size a young child's finger
/// hits reliably.
inline constexpr float kTapTargetFloor = 1.1f;

/// Measures every tap target of the loaded scene (collider times scale) and
/// writes one line, naming the scene file and the object, for each one whose
/// hit area is under the floor and each pair that overlaps while both are
/// live. Returns the number of faults.
int check_tap_targets(const platform::Engine& engine, const std::string& file, std::ostream& out);

}  // namespace game
