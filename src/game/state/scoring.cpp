/*
 * Counts won points in the run-wide score first, then shows them if the scene has a popup
 * component; the badge never affects the score.
 */
#include "game/state/scoring.hpp"

#include "game/effects/score_popups.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"

namespace game {

void award_points(platform::Engine& engine, int points, platform::Vec2 where) {
  GameManager::Instance(engine).ScoreCounter += points;
  if (auto* popups = engine.object(ScorePopups::kObject).find<ScorePopups>())
    popups->show(points, where);
}

}  // namespace game
