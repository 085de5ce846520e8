/*
 * Plans a press, carry and release that takes the first piece of trash it can press to the bin of
 * the level its name belongs to, passing over pieces whose name fits no level.
 */
#include "game/autoplay/pace.hpp"
#include "game/autoplay/plans.hpp"
#include "game/autoplay/scene_view.hpp"
#include "game/tools/trash_levels.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"

namespace game {

std::optional<Gesture> plan_trash(platform::Engine& engine, SceneObjects objects) {
  for (platform::GameObject* piece : objects) {
    if (!carries_behaviour(*piece, "Level1Drag")) continue;
    const TrashLevel* level = trash_level_of_name(piece->name());
    if (level == nullptr) continue;
    const auto grip = press_point(engine, *piece);
    if (!grip) continue;
    // Aim the piece at the middle of the bin's opening, keeping the grip.
    const platform::Vec2 home = flat_position(*piece);
    const platform::Vec2 bin{(level->bin.x_min + level->bin.x_max) / 2,
                             (level->bin.y_min + level->bin.y_max) / 2};
    // A bin from x = 2 to 4 has its middle at 3, so a piece at 1 gripped at 1.2 sends the pointer
    // to 3.2.
    const platform::Vec2 to{bin.x + grip->x - home.x, bin.y + grip->y - home.y};
    return Gesture().press(*grip).move_to(to, kCarryFrames).release();
  }
  return std::nullopt;
}

}  // namespace game
