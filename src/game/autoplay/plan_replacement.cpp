/*
 * Plans a press, carry and release that moves the first object it can press onto its marker, the
 * object of the same name with "a" added; candidates without a marker or a press point are passed
 * over.
 */
#include "game/autoplay/pace.hpp"
#include "game/autoplay/plans.hpp"
#include "game/autoplay/scene_view.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"

namespace game {

std::optional<Gesture> plan_replacement(platform::Engine& engine, SceneObjects objects) {
  for (platform::GameObject* thing : objects) {
    // The ten levels' replacement behaviours all begin with "Replace".
    if (!carries_behaviour(*thing, "Replace")) continue;
    platform::GameObject* marker = engine.find(thing->name() + "a");
    if (marker == nullptr) continue;
    const auto grip = press_point(engine, *thing);
    if (!grip) continue;
    const platform::Vec2 home = flat_position(*thing);
    const platform::Vec2 place = flat_position(*marker);
    // An object at (1, 1) gripped at (1.5, 1) with its marker at (4, 2) sends the pointer to (4.5,
    // 2).
    const platform::Vec2 to{place.x + grip->x - home.x, place.y + grip->y - home.y};
    return Gesture().press(*grip).move_to(to, kCarryFrames).release();
  }
  return std::nullopt;
}

}  // namespace game
