#include "game/game.hpp"

#include <memory>

#include "game/autoplay/autoplayer.hpp"
#include "game/registry.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_setting.hpp"
#include "game/state/preference_keys.hpp"
#include "game/state/sound_preference.hpp"
#include "platform/engine/engine.hpp"

namespace game {

void install(platform::Engine& engine) {
  register_behaviours(engine.registry());
  apply_sound_preference(engine);
  apply_language_setting(engine);
  engine.add_state_report("GameManager", [&engine](platform::StateWriter& out) {
    GameManager::Instance(engine).report(out);
  });
}

platform::GameHooks hooks() {
  return {.install = install,
          .make_autoplayer = [] { return std::make_unique<Autoplayer>(); },
          .preference_keys = preference_keys()};
}

}  // namespace game
