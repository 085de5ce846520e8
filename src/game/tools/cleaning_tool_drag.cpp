/*
 * Gives each row of the cleaning tool table two behaviours: a drag that moves the tool and a head
 * that cleans. They share no state beyond the row; the drag moves the object, and the cleaning
 * follows from the trigger contacts the head receives. Both test an object's tag against the row's
 * dirt, the drag to name drop places and the head to act.
 */
#include "game/tools/cleaning_tool_drag.hpp"

#include <memory>
#include <string>

#include "game/controller/level_names.hpp"
#include "game/level_data/tool_list.hpp"
#include "game/state/scene_access.hpp"
#include "game/tools/scrub.hpp"
#include "platform/core/behaviour_registry.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"

namespace game {

namespace {
/// Whether an object is a spot of the tool's dirt.
HeadTool::WorksOn dirt_of(const CleaningTool& tool) {
  // Copies the dirt field into the closure, so the rule does not refer back to the row.
  return [dirt = tool.dirt](const platform::GameObject& other) { return other.tag() == dirt; };
}
}  // namespace

CleaningToolDrag::CleaningToolDrag(const CleaningTool& tool)
    : HeadTool(head_of(tool), dirt_of(tool)) {}

void CleaningToolDrag::on_pointer_down() {
  grip();
  set_own_sorting_order(kHeldToolOrder);
  pause_tweens();
  ActionDownEvent.raise();
}

void CleaningToolDrag::on_pointer_drag() {
  follow(0);
  ActionMoveEvent.raise();
}

void CleaningToolDrag::on_pointer_up() {
  resume_tweens();
  show_cursor();
  hide(engine(), names::kArrow);
  return_home();
  ActionUpEvent.raise();
}

bool CleaningToolHead::touches_dirt(const platform::Collider& other) const {
  return object().name() == head_of(*tool_) && other.object().tag() == tool_->dirt;
}

void CleaningToolHead::on_trigger_enter(platform::Collider& other) {
  if (touches_dirt(other)) scrub(other, tool_->sound);
}

void CleaningToolHead::on_trigger_exit(platform::Collider& other) {
  if (touches_dirt(other)) stop_sound(engine(), tool_->sound);
}

void register_cleaning_tools(platform::BehaviourRegistry& registry) {
  for (const CleaningTool& tool : kCleaningTools) {
    // Each factory captures a reference to its row and the head keeps a pointer to it, so the rows
    // must outlive the registry and every head made from it.
    registry.add(drag_of(tool), [&tool] { return std::make_unique<CleaningToolDrag>(tool); });
    registry.add(head_of(tool), [&tool] { return std::make_unique<CleaningToolHead>(tool); });
  }
}

}  // namespace game
