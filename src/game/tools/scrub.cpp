/*
 * Fades a surface one step per call, then ends contact and sound on the call that finds it already
 * faded.
 */
#include "game/tools/scrub.hpp"

#include "game/state/scene_access.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"

namespace game {

bool scrub(platform::Collider& surface, std::string_view sound) {
  platform::Engine& engine = surface.engine();
  platform::Sprite& sprite = surface.object().get<platform::Sprite>();
  if (sprite.color.a > 0) {
    if (!sound_playing(engine, sound)) play_sound(engine, sound);
    // The step is not clamped: alpha may end below 0, and the next call does the switching off.
    sprite.color = platform::Color::white(sprite.color.a - kFadeStep);
    return true;
  }
  surface.set_enabled(false);
  stop_sound(engine, sound);
  return false;
}

}  // namespace game
