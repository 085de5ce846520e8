/*
 * Connects the game to the engine. The front end receives install through hooks, together with a
 * maker for the autoplayer and the preference keys; install then registers the behaviours, names
 * the fault scene, applies the sound, play and language settings and leaves two callbacks with the
 * engine.
 */
#include "game/game.hpp"

#include <memory>

#include "game/autoplay/autoplayer.hpp"
#include "game/registry.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/language_setting.hpp"
#include "game/state/play_settings.hpp"
#include "game/state/preference_keys.hpp"
#include "game/state/scene_numbers.hpp"
#include "game/state/sound_preference.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/focus.hpp"

namespace game {

namespace {
/// The soft tick each step of the scanning ring makes (mute silences it with the rest).
constexpr const char* kScanTick = "scanTick";
}  // namespace

void install(platform::Engine& engine) {
  register_behaviours(engine.registry());
  engine.set_fault_scene(kFaultSceneFile);
  apply_sound_preference(engine);
  apply_play_settings(engine);
  // The callback holds the engine by reference, so it may run only while that engine lives.
  engine.focus().on_scan_step([&engine] { engine.audio().play(kScanTick, false); });
  apply_language_setting(engine);
  // Instance is called each time a report is written, not during install.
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
