#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/state/scene_numbers.hpp"

namespace platform {
class BehaviourRegistry;
class GameObject;
}  // namespace platform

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

/// Every level's controller class, level 1 first: the one list that the
/// behaviour registry, the level tables and the trash table read.
[[nodiscard]] const std::array<LevelClass, kLevelCount>& level_classes();

}  // namespace game
