/*
 * Runs a yes or no question over a level and keeps keyboard and switch focus on it while it is
 * open. The back key and the buttons meet in open() and close(), with open_ as the shared state.
 * Focus is claimed again on each update, so the question regains it if something else takes it,
 * and close() hands it back to the latest holder. Saying yes sends an operation to the controller
 * and leaves the question up.
 */
#include "game/menus/way_home.hpp"

#include "game/grown_ups/grown_ups_corner.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/input/focus.hpp"
#include "platform/input/input.hpp"

namespace game {

void WayHome::read_fields(platform::FieldReader& fields) {
  button_ = fields.object(kButtonField);
  dialog_ = fields.object(kDialogField);
  controller_ = fields.object(kControllerField);
}

const platform::OperationTable& WayHome::operations() const {
  static const platform::OperationTable table = platform::OperationTable()
                                                    .add("clickWayHome", &WayHome::clickWayHome)
                                                    .add("clickGoHome", &WayHome::clickGoHome)
                                                    .add("clickStay", &WayHome::clickStay);
  return table;
}

void WayHome::update() {
  platform::Engine& e = engine();
  // Done before the back key is handled, since that branch returns early.
  show_button_while_scanning();
  // The grown-ups' gate takes the back key while it is up.
  const bool back = e.input().key_released_this_frame(platform::InputEvent::Key::Escape) &&
                    !grown_ups_hold_back_key(e);
  if (back) {
    if (open_) {
      close();
    } else {
      open();
    }
    // Skips the focus step below: open() has already claimed the focus, and close() has just given
    // it back.
    return;
  }
  if (open_) {
    if (const platform::GameObject* dialog = dialog_.get_or_report(*this, kDialogField)) {
      keep_keys_on(*dialog);
    }
  }
}

void WayHome::show_button_while_scanning() {
  platform::GameObject* button = button_.get_or_report(*this, kButtonField);
  const bool scanning = engine().focus().scanning();
  // Compares first, so set_active() is called just when the scanning state and the button differ.
  if (button != nullptr && button->active_self() != scanning) button->set_active(scanning);
}

void WayHome::clickWayHome() {
  if (!open_) open();
}

void WayHome::clickGoHome() {
  // A press that arrives while the question is closed must not leave the level.
  if (!open_) return;
  if (platform::GameObject* controller = controller_.get_or_report(*this, kControllerField)) {
    controller->send(kHomeOperation);
  }
}

void WayHome::clickStay() {
  if (open_) close();
}

void WayHome::open() {
  platform::GameObject* dialog = dialog_.get_or_report(*this, kDialogField);
  // open_ stays false without a dialog, so the level is never held by a question nobody can see.
  if (dialog == nullptr) return;
  open_ = true;
  dialog->set_active(true);
  keep_keys_on(*dialog);
}

void WayHome::close() {
  // Cleared before the lookup, so the question counts as closed even if the dialog is gone.
  open_ = false;
  if (platform::GameObject* dialog = dialog_.get_or_report(*this, kDialogField)) {
    dialog->set_active(false);
  }
  engine().focus().keep_inside(kept_before_);
}

void WayHome::keep_keys_on(const platform::GameObject& dialog) {
  platform::Focus& focus = engine().focus();
  // Without this return, the next update would record the dialog itself as the earlier holder, and
  // close() would leave the focus on a hidden dialog.
  if (focus.kept_inside() == dialog.id()) return;
  // If a card takes the focus while the question is open, the next update stores the card here, so
  // closing returns the keys to the card and not to the holder before it.
  kept_before_ = focus.kept_inside();
  focus.keep_inside(dialog.id());
}

}  // namespace game
