/*
 * Turns the stored open keys into usable level buttons when the scene starts, then passes the
 * player's choice on to the loading screen. start() changes just the entries of open levels, so
 * locked ones keep the look and state the scene gives them. The choice travels through
 * GameManager's SelectionJ, which outlives the change of scene.
 */
#include "game/menus/selection_s.hpp"

#include <string>

#include "game/state/app_constants.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/scene_numbers.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/services/display.hpp"
#include "platform/ui/buttons.hpp"

namespace game {

namespace {
// The camera's width over height on this screen.
constexpr float kSelectionAspect = 1.5f;

// The scene's fields of entry k: "Lock1" and "lock1Image" for k = 0.
std::string lock_field(int k) {
  // Field numbers run one behind the level: "Lock1" belongs to level 2, and "Lock9" to level 10.
  return "Lock" + std::to_string(k + 1);
}
std::string lock_image_field(int k) {
  return "lock" + std::to_string(k + 1) + "Image";
}
}  // namespace

void SelectionS::read_fields(platform::FieldReader& fields) {
  for (int k = 0; k < kLockedLevels; ++k) {
    Lock[k] = fields.ui_button(lock_field(k));
    lockImage[k] = fields.object(lock_image_field(k));
  }
}

const platform::OperationTable& SelectionS::operations() const {
  static const platform::OperationTable table = platform::OperationTable()
                                                    .add("LoadingScene", &SelectionS::LoadingScene)
                                                    .add("clickBack", &SelectionS::clickBack);
  return table;
}

void SelectionS::start() {
  engine().camera().set_aspect(kSelectionAspect);
  // Each level's own key decides, whatever the keys before it say.
  for (int level = 2; level <= kLevelCount; ++level) {
    if (!AppConstants1::is_open(engine().prefs(), level)) continue;
    // Level 1 has no entry, hence the shift by two: level 2 uses index 0 and level 10 uses index
    // 8, the last one.
    const int k = level - 2;
    if (platform::UIButton* button = Lock[k].get_or_report(*this, lock_field(k))) {
      button->set_interactable(true);
    }
    // Looked up apart from the button, so either can be missing without stopping the other.
    if (platform::GameObject* image = lockImage[k].get_or_report(*this, lock_image_field(k))) {
      image->set_active(false);
    }
  }
}

void SelectionS::update() {
  engine().display().set_orientation(platform::Display::Orientation::LandscapeLeft);
  if (engine().input().key_released_this_frame(platform::InputEvent::Key::Escape)) clickBack();
}

void SelectionS::clickBack() {
  engine().load_scene(kMainMenuScene);
}

void SelectionS::LoadingScene(int i) {
  // Must be set before the loading scene runs, because Loading reads it to pick the level. The
  // value is stored unchecked here; Loading tests its range.
  GameManager::Instance(engine()).SelectionJ = i;
  engine().load_scene(kLoadingScene);
}

}  // namespace game
