// How a level ends: the time-out popup and the replay, the buttons that come
// in on completion, unlocking the next level, and the last level's exits.
#include "game/controller/level_controller.hpp"
#include "game/controller/level_names.hpp"
#include "game/level_data/level_table.hpp"
#include "game/state/app_constants.hpp"
#include "game/state/scene_access.hpp"
#include "game/state/scene_numbers.hpp"
#include "game/state/store_link.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/focus.hpp"
#include "platform/services/link_opener.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

namespace {
constexpr float kPopupSeconds = 0.3f;
constexpr double kSelfRestartDelay = 4;
constexpr float kEndButtonSeconds = 1;
}  // namespace

void LevelController::ReloadScene() {
  platform::Engine& e = engine();
  e.log().info(" Reload Scene ");
  set_collider_enabled(e, names::kInputShield, true);
  // The corner buttons stay above the shield; the keys keep to the card.
  e.focus().keep_inside(e.object(names::kPopup).id());
  e.tweens().start(e.object(names::kPopup), {.kind = platform::TweenKind::Scale,
                                             .x = 1.0f,
                                             .y = 1.0f,
                                             .duration = kPopupSeconds,
                                             .ease = platform::Ease::Linear});
  if (data_->end.restarts_by_itself) {
    invoke("RePlayScene", kSelfRestartDelay);
  } else {
    set_tap_enabled(e, names::kReplayButton, true);
  }
}

void LevelController::clickF() {
  set_tap_enabled(engine(), names::kReplayButton, false);
  engine().load_scene(scene_of_level(level_));
}

void LevelController::RePlayScene() {
  engine().load_scene(scene_of_level(level_));
}

void LevelController::NextCome() {
  engine().object(names::kCelebration).send("Celebrate");
  for (const EndButton& button : data_->end.buttons) {
    move_to(button.name, {button.target, kEndButtonSeconds, 0, platform::Ease::OutElastic});
    // A grown-ups' button keeps still: a rocking one would look like an award.
    if (!button.for_grown_ups) attach(button.name, names::kRockEffect);
    set_tap_enabled(engine(), button.name, true);
  }
}

void LevelController::clickNext() {
  if (data_->end.unlocks) AppConstants1::unlock(engine().prefs(), *data_->end.unlocks);
  engine().load_scene(kLevelSelectionScene);
}

void LevelController::clickHome() {
  engine().load_scene(kMainMenuScene);
}

void LevelController::clickReply() {
  engine().load_scene(kLevelSelectionScene);
}

void LevelController::clickRate() {
  engine().links().open(StoreLink{}.url());
}

}  // namespace game
