/*
 * Stores the grip offset at the press and reuses it at each drag step, so a press has to come
 * before the first drag.
 */
#include "game/tools/drag.hpp"

#include "game/tools/drag_motion.hpp"
#include "platform/engine/engine.hpp"
#include "platform/services/display.hpp"

namespace game {

void Drag::on_pointer_down() {
  offset = grip_offset(object());
  ActionDownEvent.raise();
}

void Drag::on_pointer_drag() {
  follow_pointer(object(), offset, 0);
  ActionMoveEvent.raise();
}

void Drag::on_pointer_up() {
  engine().display().set_cursor_visible(true);
  ActionUpEvent.raise();
}

}  // namespace game
