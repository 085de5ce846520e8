#include "game/grown_ups/grown_ups_corner.hpp"

#include <array>
#include <cstdio>
#include <string_view>

#include "game/grown_ups/grown_up_gate.hpp"
#include "game/state/play_settings.hpp"
#include "game/state/sound_preference.hpp"
#include "game/state/sound_toggle.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/input/focus.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"

namespace game {

namespace {
constexpr std::string_view kCornerObject = "GrownUpsCorner";
constexpr std::string_view kSoundToggleObject = "SoundToggle";
constexpr std::string_view kSecondsMark = "{seconds}";
constexpr double kMsPerSecond = 1000.0;

void set_text(platform::Engine& engine, std::string_view object, const std::string& text) {
  if (auto* mesh = engine.object(object).find<platform::TextMesh>()) mesh->text = text;
}

/// "1.5" for 1500 ms, "2" for 2000.
std::string seconds_text(int ms) {
  std::array<char, 16> out{};
  std::snprintf(out.data(), out.size(), "%g", ms / kMsPerSecond);
  return out.data();
}
}  // namespace

void GrownUpsCorner::read_fields(platform::FieldReader& fields) {
  on_ = fields.text("On", "On");
  off_ = fields.text("Off", "Off");
  seconds_ = fields.text("Seconds", "{seconds} s");
  clock_paces_ = fields.texts("ClockPaces");
}

const platform::OperationTable& GrownUpsCorner::operations() const {
  static const platform::OperationTable table =
      platform::OperationTable()
          .add("Open", &GrownUpsCorner::Open)
          .add("clickBack", &GrownUpsCorner::clickBack)
          .add("clickSound", &GrownUpsCorner::clickSound)
          .add("clickScanning", &GrownUpsCorner::clickScanning)
          .add("clickScanSlower", &GrownUpsCorner::clickScanSlower)
          .add("clickScanFaster", &GrownUpsCorner::clickScanFaster)
          .add("clickClock", &GrownUpsCorner::clickClock);
  return table;
}

void GrownUpsCorner::Open() {
  open_ = true;
  object().set_active(true);
  show_settings();
}

void GrownUpsCorner::update() {
  if (open_ && engine().input().key_released_this_frame(platform::InputEvent::Key::Escape)) {
    close();
  }
}

bool GrownUpsCorner::holds_back_key() const {
  return open_ || closed_frame_ == engine().time().frame;
}

void GrownUpsCorner::clickBack() {
  close();
}

void GrownUpsCorner::close() {
  open_ = false;
  closed_frame_ = engine().time().frame;
  object().set_active(false);
}

void GrownUpsCorner::clickSound() {
  set_sound_muted(engine(), !engine().audio().muted());
  // The menu's own sound button shows the same setting.
  if (auto* toggle = engine().object(kSoundToggleObject).find<SoundToggle>()) toggle->show_state();
  show_settings();
}

void GrownUpsCorner::clickScanning() {
  set_scanning(engine(), !engine().focus().scanning());
  show_settings();
}

void GrownUpsCorner::clickScanSlower() {
  set_scan_period_ms(engine(), scan_period_ms(engine().prefs()) + kScanPeriodStepMs);
  show_settings();
}

void GrownUpsCorner::clickScanFaster() {
  set_scan_period_ms(engine(), scan_period_ms(engine().prefs()) - kScanPeriodStepMs);
  show_settings();
}

void GrownUpsCorner::clickClock() {
  const int next = (static_cast<int>(clock_pace(engine().prefs())) + 1) % kClockPaceCount;
  set_clock_pace(engine().prefs(), static_cast<ClockPace>(next));
  show_settings();
}

void GrownUpsCorner::show_settings() {
  platform::Engine& e = engine();
  set_text(e, "CornerSoundText", e.audio().muted() ? off_ : on_);
  set_text(e, "CornerScanText", e.focus().scanning() ? on_ : off_);
  std::string speed = seconds_;
  if (const std::size_t at = speed.find(kSecondsMark); at != std::string::npos) {
    speed.replace(at, kSecondsMark.size(), seconds_text(scan_period_ms(e.prefs())));
  }
  set_text(e, "CornerScanSpeed", speed);
  const auto pace = static_cast<std::size_t>(clock_pace(e.prefs()));
  if (pace < clock_paces_.size()) set_text(e, "CornerClockText", clock_paces_[pace]);
}

bool grown_ups_hold_back_key(platform::Engine& engine) {
  platform::GameObject* gate_object = engine.find(GrownUpGate::kObjectName);
  const GrownUpGate* gate = gate_object != nullptr ? gate_object->find<GrownUpGate>() : nullptr;
  platform::GameObject* corner_object = engine.find(kCornerObject);
  const GrownUpsCorner* corner =
      corner_object != nullptr ? corner_object->find<GrownUpsCorner>() : nullptr;
  return (gate != nullptr && gate->holds_back_key()) ||
         (corner != nullptr && corner->holds_back_key());
}

}  // namespace game
