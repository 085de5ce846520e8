#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "game/level_data/level_data.hpp"
#include "game/state/scene_numbers.hpp"
#include "platform/core/behaviour_registry.hpp"
#include "platform/core/object.hpp"

namespace game {

/// One level's controller class as the rest of the game needs it.
struct LevelClass {
  /// The registered class name, which is also the name of its scene object.
  std::string_view name;
  /// Registers the class under `name`.
  void (*add)(platform::BehaviourRegistry& registry, std::string name);
  /// Hands a piece of trash to the class's landing operation (T1Move ... T10Move) on
  /// `controller`; a controller object without that behaviour is reported as missing.
  void (*land)(platform::GameObject& controller, platform::GameObject& piece);
};

/// Every level's controller class, level 1 first, from the level files: the
/// one list that the behaviour registry and the trash table read.
[[nodiscard]] const std::array<LevelClass, kLevelCount>& level_classes();

/// Registers every level's controller and replacement drag under their scene names.
void add_level_classes(platform::BehaviourRegistry& registry);

/// Logs that `controller` lacks its level controller behaviour.
void report_missing_controller(platform::GameObject& controller);

/// What a level file names as one of its behaviour classes.
template <class Behaviour>
constexpr AddClass behaviour_class() {
  return [](platform::BehaviourRegistry& registry, std::string name) {
    registry.add<Behaviour>(std::move(name));
  };
}

/// What a level file names as its controller: the class and its landing operation.
template <class Level, void (Level::*Landing)(platform::GameObject&)>
constexpr ControllerClass controller_class() {
  return {
      behaviour_class<Level>(),
      [](platform::GameObject& controller, platform::GameObject& piece) {
        if (Level* level = controller.find<Level>()) {
          (level->*Landing)(piece);
        } else {
          report_missing_controller(controller);
        }
      },
  };
}

}  // namespace game
