/*
 * Swaps the stage arrow against the held net: hidden at the press, shown again at the release.
 */
#include "game/tools/net_drag.hpp"

#include "game/state/scene_access.hpp"
#include "platform/engine/engine.hpp"

namespace game {

void NetTool::on_pointer_down() {
  grip();
  hide(engine(), arrow_);
  set_own_sorting_order(kHeldToolOrder);
  // The front is a separate object, so it needs its own order.
  set_sorting_order(engine(), "NetL", kNetFrontOrder);
  pause_tweens();
  ActionDownEvent.raise();
}

void NetTool::on_pointer_drag() {
  follow(0);
  ActionMoveEvent.raise();
}

void NetTool::on_pointer_up() {
  show_cursor();
  show(engine(), arrow_);
  // An object by another name stays where it is let go.
  if (named("Net")) {
    return_home();
    resume_tweens();
  }
  ActionUpEvent.raise();
}

}  // namespace game
