#pragma once

#include "platform/math/vec.hpp"

namespace platform {
class Engine;
}

namespace game {

/// Adds `points` to the level's score (ScoreCounter) and shows them where they
/// were won: a "+10" badge rises from `where` and flies to the score panel.
/// The score itself changes at once, exactly as without the badge.
void award_points(platform::Engine& engine, int points, platform::Vec2 where);

}  // namespace game
