// The countdown clock (a chain of one-second routine steps) and the hint
// panel, which opens on a tap and closes by itself.
#include <array>
#include <optional>
#include <string>

#include "game/controller/level_controller.hpp"
#include "game/controller/level_names.hpp"
#include "game/level_data/level_data.hpp"
#include "game/level_data/tool_list.hpp"
#include "game/state/play_settings.hpp"
#include "game/state/scene_access.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

namespace {
/// What the clock face shows beside its digits at each pace: nothing at the
/// normal pace, a snail when it runs slower, the sign of no end without limit.
constexpr std::array<std::string_view, kClockPaceCount> kPacePictures = {
    "", "sprites/clock_slower.svg", "sprites/clock_slower.svg", "sprites/clock_no_limit.svg"};
constexpr int kSecondsPerMinuteStep = 60;
constexpr double kReloadDelay = 0.1;
constexpr float kHintOpenSeconds = 1;
constexpr float kHintCloseSeconds = 1;
constexpr double kHintShownSeconds = 4;
}  // namespace

void LevelController::SecondsStart() {
  show_clock_pace();
  // Without a limit the clock never runs, so the level never times out.
  const std::optional<double> step = clock_step_seconds(clock_pace(engine().prefs()));
  if (!step) return;
  clock_step_ = *step;
  start_routine(SecondPlus());
}

void LevelController::show_clock_pace() {
  const std::string_view picture =
      kPacePictures.at(static_cast<std::size_t>(clock_pace(engine().prefs())));
  platform::GameObject& face = engine().object(names::kClockPace);
  face.set_active(!picture.empty());
  if (auto* sprite = face.find<platform::Sprite>(); sprite != nullptr && !picture.empty()) {
    sprite->image = std::string(picture);
  }
}

platform::Routine LevelController::SecondPlus() {
  co_await platform::wait_seconds(clock_step_);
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
  for (const AddedStage& visit : data_->added_stages) {
    if (const CleaningTool* tool = cleaning_tool(visit.tool)) {
      engine().object(hint_of(*tool)).set_active(&visit == added_);
    }
  }
}

}  // namespace game
