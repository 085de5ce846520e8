#include "monkey/level_watch.hpp"

#include "game/controller/level_controller.hpp"
#include "game/controller/level_names.hpp"
#include "game/level_data/level_table.hpp"
#include "game/state/scene_numbers.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/time/game_time.hpp"
#include "platform/ui/buttons.hpp"

namespace monkey {

namespace {

/// The clock steps once a second; this many seconds without a step (and
/// without an end offered) is a stuck level. It allows for the level's
/// opening moves before the clock starts.
constexpr double kLongestStillClockSeconds = 5;

bool tap_enabled(platform::Engine& engine, std::string_view name) {
  const platform::GameObject* o = engine.find(name);
  const auto* tap = o != nullptr ? o->find<platform::TapButton>() : nullptr;
  return tap != nullptr && tap->enabled() && o->active_in_hierarchy();
}

/// Completion (the end buttons take taps) or the time-out (the replay popup
/// is up, with its button or before the level restarts by itself).
bool end_offered(platform::Engine& engine, const game::LevelData& level) {
  for (const game::EndButton& button : level.end.buttons) {
    if (tap_enabled(engine, button.name)) return true;
  }
  const platform::GameObject* popup = engine.find(game::names::kPopup);
  return tap_enabled(engine, game::names::kReplayButton) ||
         (popup != nullptr && popup->local_scale().x > 0);
}

}  // namespace

std::optional<std::string> LevelWatch::after_frame(platform::Engine& engine) {
  const double now = engine.time().time;
  const int scene = engine.scene();
  const int level = scene - game::kFirstLevelScene + 1;
  if (scene != scene_) {
    scene_ = scene;
    clock_ = {-1, -1};
    still_since_ = now;
  }
  if (level < 1 || level > game::kLevelCount) return std::nullopt;
  const game::LevelData& data = game::level_data(level);
  const platform::GameObject* object = engine.find(data.scene.controller);
  const auto* controller = object != nullptr ? object->find<game::LevelController>() : nullptr;
  const std::pair<int, int> clock =
      controller != nullptr ? std::pair{controller->m, controller->s} : std::pair{-1, -1};
  if (clock != clock_ || end_offered(engine, data)) {
    clock_ = clock;
    still_since_ = now;
    return std::nullopt;
  }
  if (now - still_since_ <= kLongestStillClockSeconds) return std::nullopt;
  return "level " + std::to_string(level) + " is stuck: its clock has stood at " +
         std::to_string(clock.first) + ":" + std::to_string(clock.second) + " since game time " +
         std::to_string(still_since_) +
         " s, and neither completion nor the replay popup is offered";
}

}  // namespace monkey
