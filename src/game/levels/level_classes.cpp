/*
 * Turns the level rows into registered behaviours and into a table of controller classes, so that
 * a level's class and scene names are written once, in its own file, and both uses read them from
 * there.
 */
#include "game/levels/level_classes.hpp"

#include "game/level_data/level_table.hpp"
#include "platform/engine/engine.hpp"

namespace game {

void report_missing_controller(platform::GameObject& controller) {
  controller.engine().report_missing(controller.name() + ": level controller behaviour");
}

void add_level_classes(platform::BehaviourRegistry& registry) {
  // Levels count from 1, so the bound is inclusive.
  for (int level = 1; level <= kLevelCount; ++level) {
    const LevelData& data = level_data(level);
    data.controller.add(registry, std::string(data.scene.controller));
    data.replacement(registry, std::string(data.scene.replace_drag));
  }
}

const std::array<LevelClass, kLevelCount>& level_classes() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const auto classes = rows_per_level<LevelClass>([](const LevelData& data) {
    return LevelClass{data.scene.controller, data.controller.add, data.controller.land};
  });
  return classes;
}

}  // namespace game
