/*
 * Runs the vacuum's press, drag and release, choosing the arrows from the mud's current alpha on
 * the press and again on each drag step. The hum, the arrow choice and the raised events are kept
 * for the object with the vacuum's name.
 */
#include "game/tools/vacuum_drag.hpp"

#include "game/state/scene_access.hpp"
#include "platform/engine/engine.hpp"

namespace game {

namespace {
constexpr const char* kVacuumName = "Vaccume";
constexpr const char* kMud = "MudL";
constexpr const char* kHum = "VaccumeSound";
}  // namespace

void VacuumTool::apply_mud_arrow(Moment moment) {
  // Mud that fades from 1 in steps of 0.07 goes from about 0.02 to about -0.05, so the arrow stays
  // until the last step.
  if (alpha(engine(), kMud) >= 0) {
    show(engine(), arrows_.mud);
    return;
  }
  if (!arrows_.keep_mud_arrow_when_clean) {
    hide(engine(), arrows_.mud);
    return;
  }
  if (moment == Moment::DragStep) hide(engine(), arrows_.mud);
  hide(engine(), arrows_.tool);
}

void VacuumTool::on_pointer_down() {
  grip();
  hide(engine(), arrows_.tool);
  play_sound(engine(), "click");
  set_own_sorting_order(kHeldToolOrder);
  // Paused so that no tween moves the tool while follow() places it; the release resumes them.
  pause_tweens();
  if (named(kVacuumName)) {
    play_sound(engine(), kHum);
    apply_mud_arrow(Moment::Press);
    ActionDownEvent.raise();
  }
}

void VacuumTool::on_pointer_drag() {
  follow(0);
  hide(engine(), arrows_.tool);
  if (named(kVacuumName)) {
    apply_mud_arrow(Moment::DragStep);
    ActionMoveEvent.raise();
  }
}

void VacuumTool::on_pointer_up() {
  resume_tweens();
  show_cursor();
  if (named(kVacuumName)) {
    show(engine(), arrows_.tool);
    hide(engine(), "Arrow");
    stop_sound(engine(), kHum);
    return_home();
    hide(engine(), arrows_.mud);
    ActionUpEvent.raise();
  }
}

void VacuumTool::on_disable() {
  if (named(kVacuumName)) hide(engine(), arrows_.mud);
}

}  // namespace game
