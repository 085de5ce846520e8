#include "game/levels/level_classes.hpp"

#include <utility>

#include "game/levels/levels.hpp"
#include "platform/core/behaviour_registry.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"

namespace game {

namespace {

template <class Level>
void add_class(platform::BehaviourRegistry& registry, std::string name) {
  registry.add<Level>(std::move(name));
}

// Finds the controller behaviour on the controller object and hands it the
// piece; a scene without it logs the fault through the engine's stand-in.
template <class Level, void (Level::*Landing)(platform::GameObject&)>
void land_with(platform::GameObject& controller, platform::GameObject& piece) {
  if (Level* level = controller.find<Level>()) {
    (level->*Landing)(piece);
  } else {
    controller.engine().report_missing(controller.name() + ": level controller behaviour");
  }
}

template <class Level, void (Level::*Landing)(platform::GameObject&)>
constexpr LevelClass level_class_of(std::string_view name) {
  return {name, add_class<Level>, land_with<Level, Landing>};
}

// The length is counted from the entries, so a missing class cannot pass as an empty row.
constexpr auto kLevelClasses = std::to_array<LevelClass>({
    level_class_of<Level1, &Level1::T1Move>("Level1"),
    level_class_of<Level2, &Level2::T2Move>("Level2"),
    level_class_of<Level3, &Level3::T3Move>("Level3"),
    level_class_of<Level4, &Level4::T4Move>("Level4"),
    level_class_of<Level5, &Level5::T5Move>("Level5"),
    level_class_of<Level6, &Level6::T6Move>("Level6"),
    level_class_of<Level7, &Level7::T7Move>("Level7"),
    level_class_of<Level8, &Level8::T8Move>("Level8"),
    level_class_of<Level9, &Level9::T9Move>("Level9"),
    level_class_of<Level10, &Level10::T10Move>("Level10"),
});
static_assert(kLevelClasses.size() == kLevelCount, "one controller class per level scene");

}  // namespace

const std::array<LevelClass, kLevelCount>& level_classes() {
  return kLevelClasses;
}

}  // namespace game
