#include "game/grown_ups/grown_ups_corner.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "game/grown_ups/grown_up_gate.hpp"
#include "game/grown_ups/shown_text.hpp"
#include "game/state/language_setting.hpp"
#include "game/state/play_settings.hpp"
#include "game/state/sound_preference.hpp"
#include "game/state/sound_toggle.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/input/focus.hpp"
#include "platform/locale/texts.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"

namespace game {

namespace {
constexpr std::string_view kCornerObject = "GrownUpsCorner";
constexpr std::string_view kSoundToggleObject = "SoundToggle";
/// The menu's ad manager: its banner takes the top of the screen, where the
/// corner has its heading and its way back, so it is hidden while the corner
/// is open (a parent's settings are no place for an ad anyway).
constexpr std::string_view kAdManagerObject = "AdManager";
constexpr std::string_view kSecondsMark = "{seconds}";
constexpr double kMsPerSecond = 1000.0;
constexpr std::string_view kDeviceLanguageId = "corner.language.device";
/// The last of kLanguageNumbers is the pseudo-language, which only tests choose.
constexpr std::size_t kShippedLanguageCount = kLanguageNumbers.size() - 1;

/// The choice after `current` on the language button: the device's language
/// (empty), then each shipped language in turn, then the device's again.
std::string_view next_language(std::optional<std::string_view> current) {
  if (!current) return kLanguageNumbers.front().language;
  for (std::size_t k = 0; k + 1 < kShippedLanguageCount; ++k) {
    if (kLanguageNumbers.at(k).language == *current) return kLanguageNumbers.at(k + 1).language;
  }
  return {};
}

/// The language's name in itself, as the button shows it.
std::string_view own_name(std::string_view language) {
  for (const LanguageNumber& entry : kLanguageNumbers) {
    if (entry.language == language) return entry.own_name;
  }
  return language;
}
}  // namespace

void GrownUpsCorner::read_fields(platform::FieldReader& fields) {
  on_ = fields.text("On", "corner.on");
  off_ = fields.text("Off", "corner.off");
  seconds_ = fields.text("Seconds", "corner.seconds");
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
          .add("clickClock", &GrownUpsCorner::clickClock)
          .add("clickLanguage", &GrownUpsCorner::clickLanguage);
  return table;
}

void GrownUpsCorner::Open() {
  open_ = true;
  object().set_active(true);
  engine().object(kAdManagerObject).send("HideBanner");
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
  engine().object(kAdManagerObject).send("showBanner");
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

void GrownUpsCorner::clickLanguage() {
  set_language(engine(), next_language(stored_language(engine())));
  // The new language's words for the values filled in here.
  show_settings();
}

void GrownUpsCorner::show_settings() {
  platform::Engine& e = engine();
  const platform::Texts& texts = e.texts();
  const auto show = [&](std::string_view object, const std::string& id) {
    show_text(e, object, id, texts.text(id));
  };
  show("CornerSoundText", e.audio().muted() ? off_ : on_);
  show("CornerScanText", e.focus().scanning() ? on_ : off_);
  show_text(e, "CornerScanSpeed", seconds_,
            with_mark_filled(texts.text(seconds_), kSecondsMark,
                             texts.decimal(scan_period_ms(e.prefs()) / kMsPerSecond)));
  const auto pace = static_cast<std::size_t>(clock_pace(e.prefs()));
  if (pace < clock_paces_.size()) show("CornerClockText", clock_paces_[pace]);
  // A language is named in itself, the same in every language: no catalogue id.
  if (const auto chosen = stored_language(e)) {
    show_text(e, "CornerLanguageText", {}, std::string(own_name(*chosen)));
  } else {
    show("CornerLanguageText", std::string(kDeviceLanguageId));
  }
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
