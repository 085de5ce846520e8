// The countdown clock (a chain of one-second routine steps) and the hint
// panel, which opens on a tap and closes by itself.
#include "game/controller/level_controller.hpp"
#include "game/controller/level_names.hpp"
#include "game/state/scene_access.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

namespace {
constexpr double kStepSeconds = 1;
constexpr int kSecondsPerMinuteStep = 60;
constexpr double kReloadDelay = 0.1;
constexpr float kHintOpenSeconds = 1;
constexpr float kHintCloseSeconds = 1;
constexpr double kHintShownSeconds = 4;
}  // namespace

void LevelController::SecondsStart() {
  start_routine(SecondPlus());
}

platform::Routine LevelController::SecondPlus() {
  co_await platform::wait_seconds(kStepSeconds);
  if (s > 0) {
    --s;
    show_number(second, kSecondField, s);
  } else if (m >= 0) {
    // The seconds text keeps showing 0 until the next step shows 59.
    --m;
    s = kSecondsPerMinuteStep;
    show_number(minute, kMinuteField, m);
  } else {
    // Only reached when the monitor has not timed the level out first.
    s = 0;
    m = 0;
    show_clock();
    stop_all_routines();
    invoke("ReloadScene", kReloadDelay);
    co_return;
  }
  start_routine(SecondPlus());
}

void LevelController::clickHint() {
  platform::Engine& e = engine();
  e.tweens().start(e.object(names::kHintPanel), {.kind = platform::TweenKind::Scale,
                                                 .x = 1.0f,
                                                 .y = 1.0f,
                                                 .duration = kHintOpenSeconds,
                                                 .ease = platform::Ease::Linear});
  set_collider_enabled(e, names::kInputShield, true);
  invoke("BackToScene", kHintShownSeconds);
  show_stage_hint();
}

void LevelController::BackToScene() {
  platform::Engine& e = engine();
  e.tweens().start(e.object(names::kHintPanel), {.kind = platform::TweenKind::Scale,
                                                 .x = 0.0f,
                                                 .y = 0.0f,
                                                 .duration = kHintCloseSeconds,
                                                 .ease = platform::Ease::OutBounce});
  set_collider_enabled(e, names::kInputShield, false);
}

void LevelController::show_stage_hint() {
  for (const StagePicture& picture : kStagePictures) {
    engine().object(picture.hint).set_active(picture.stage == stage_);
  }
}

}  // namespace game
