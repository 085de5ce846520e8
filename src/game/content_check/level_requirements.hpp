#pragma once

#include <vector>

#include "game/content_check/requirement.hpp"

namespace game {

/// What the level controller of a level (1 to 10) needs in its scene, taken
/// from the level tables the controller itself reads.
[[nodiscard]] std::vector<Requirement> level_requirements(int level);

}  // namespace game
