/*
 * Leads back to the main menu from either input: update() turns a released back key into the same
 * clickMenu() call that the operation table offers to the button.
 */
#include "game/menus/scene_fault.hpp"

#include "game/state/scene_numbers.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"

namespace game {

const platform::OperationTable& SceneFault::operations() const {
  static const platform::OperationTable table =
      platform::OperationTable().add("clickMenu", &SceneFault::clickMenu);
  return table;
}

void SceneFault::update() {
  if (engine().input().key_released_this_frame(platform::InputEvent::Key::Escape)) clickMenu();
}

void SceneFault::clickMenu() {
  engine().load_scene(kMainMenuScene);
}

}  // namespace game
