/*
 * Works out once, when the scene starts, which level should be played next, and then animates that
 * level's button and the arrow over it on each update. The stored open keys are the sole input: a
 * level counts as finished when the following level is open. start() settles next_ and the stars,
 * then calls update() so the first pose is in place at once. Later updates read next_ but not the
 * keys, so a key changed while the scene runs has no effect here.
 */
#include "game/menus/level_progress.hpp"

#include <string>
#include <string_view>

#include "game/effects/beat.hpp"
#include "game/state/app_constants.hpp"
#include "game/state/scene_numbers.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"

namespace game {

namespace {
constexpr std::string_view kPointerField = "pointer";
/// The arrow's height over the next button's centre, how far it bobs, how
/// much the button grows at the top of its pulse, and the beat of both.
constexpr float kPointerLift = 1.05f;
constexpr float kPointerBob = 0.15f;
constexpr float kPulseGrowth = 0.07f;
constexpr double kBeatSeconds = 0.9;

// The fields of level n: its button "button<n>" and its star "star<n>".
std::string button_field(int level) {
  return "button" + std::to_string(level);
}
std::string star_field(int level) {
  return "star" + std::to_string(level);
}
}  // namespace

bool level_finished(const platform::PreferenceStore& prefs, int level) {
  // The range test comes first, so the last level is never reported finished and no key beyond it
  // is asked for.
  return level < kLevelCount && AppConstants1::is_open(prefs, level + 1);
}

void LevelProgress::read_fields(platform::FieldReader& fields) {
  for (int level = 1; level <= kLevelCount; ++level) {
    buttons.push_back(fields.object(button_field(level)));
    stars.push_back(fields.object(star_field(level)));
  }
  pointer = fields.object(kPointerField);
}

void LevelProgress::start() {
  const platform::PreferenceStore& prefs = engine().prefs();
  // Stands if the loop finds no level that is open and unfinished.
  next_ = kLevelCount;
  for (int level = kLevelCount; level >= 1; --level) {
    // Walking downwards lets the lowest match win, as later passes overwrite next_. With levels 1
    // to 3 open, 1 and 2 are finished and next_ ends at 3.
    if (AppConstants1::is_open(prefs, level) && !level_finished(prefs, level)) next_ = level;
  }
  for (std::size_t i = 0; i < stars.size(); ++i) {
    platform::GameObject* star = stars[i].get_or_report(*this, star_field(static_cast<int>(i) + 1));
    if (star == nullptr) continue;
    const bool finished = level_finished(prefs, static_cast<int>(i) + 1);
    // The star object stays active either way; just its sprite's colour changes.
    if (auto* sprite = star->find<platform::Sprite>())
      sprite->color = platform::Color::white(finished ? 1.0f : 0.0f);
  }
  update();
}

void LevelProgress::update() {
  const auto index = static_cast<std::size_t>(next_ - 1);
  platform::GameObject* button =
      index < buttons.size() ? buttons[index].get_or_report(*this, button_field(next_)) : nullptr;
  if (button == nullptr) return;
  const float now = beat(engine().time().time, kBeatSeconds);
  // Computed from 1 each time, so the growth never accumulates. When the beat is 1 the scale is
  // 1.07 and the arrow sits 1.05 - 0.15 = 0.90 above the button's centre.
  const float scale = 1 + kPulseGrowth * now;
  button->set_local_scale({scale, scale, 1});
  if (platform::GameObject* arrow = pointer.get_or_report(*this, kPointerField)) {
    const platform::Vec3 at = button->position();
    arrow->set_position({at.x, at.y + kPointerLift - kPointerBob * now, at.z});
  }
}

}  // namespace game
