#include "game/levels/level_classes.hpp"

#include "game/levels/level_table.hpp"
#include "platform/core/engine.hpp"

namespace game {

void report_missing_controller(platform::GameObject& controller) {
  controller.engine().report_missing(controller.name() + ": level controller behaviour");
}

const std::array<LevelClass, kLevelCount>& level_classes() {
  static const auto classes = rows_per_level<LevelClass>([](const LevelData& data) {
    return LevelClass{data.scene.controller, data.controller.add, data.controller.land};
  });
  return classes;
}

}  // namespace game
