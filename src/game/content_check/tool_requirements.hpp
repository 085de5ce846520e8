#pragma once

#include <vector>

#include "game/content_check/requirement.hpp"

namespace game {

/// What the cleaning tools of a level (1 to 10) need in its scene, taken from
/// the tools' own tables and from the tool variants the level attaches.
[[nodiscard]] std::vector<Requirement> tool_requirements(int level);

}  // namespace game
