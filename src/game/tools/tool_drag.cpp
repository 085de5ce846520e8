/*
 * Holds the steps the tools share: start() records the home that return_home() restores, and
 * grip() stores the offset that follow() needs, so a grip must come before the first follow. The
 * derived tool decides when each step runs.
 */
#include "game/tools/tool_drag.hpp"

#include "game/state/scene_access.hpp"
#include "game/tools/drag_motion.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/sprite.hpp"
#include "platform/services/display.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

void ToolDrag::start() {
  // A derived class that overrides start() must still call this one, or return_home() would use
  // the default position and sorting order 0.
  position = object().position();
  sortingOrder = sprite().sorting_order;
}

void ToolDrag::downArrow(float pX, float pY) {
  point_arrow(engine(), pX, pY);
}

void ToolDrag::grip() {
  offset = grip_offset(object());
}

void ToolDrag::follow(float z) {
  follow_pointer(object(), offset, z);
}

void ToolDrag::return_home() {
  object().set_position(position);
  sprite().sorting_order = sortingOrder;
}

void ToolDrag::set_own_sorting_order(int order) {
  sprite().sorting_order = order;
}

void ToolDrag::pause_tweens() {
  engine().tweens().pause_all(object());
}

void ToolDrag::resume_tweens() {
  engine().tweens().resume_all(object());
}

void ToolDrag::show_cursor() {
  engine().display().set_cursor_visible(true);
}

bool ToolDrag::named(std::string_view name) const {
  return object().name() == name;
}

platform::Sprite& ToolDrag::sprite() {
  return object().get<platform::Sprite>();
}

}  // namespace game
