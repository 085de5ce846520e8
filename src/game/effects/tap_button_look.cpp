#include "game/effects/tap_button_look.hpp"

#include <string_view>

#include "game/effects/beat.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"
#include "platform/ui/buttons.hpp"

namespace game {

namespace {
constexpr std::string_view kLock = "ButtonLock";
constexpr std::string_view kDone = "ButtonDone";
constexpr std::string_view kPointer = "ButtonPointer";
/// The picture on a button whose own sprite is only its frame.
constexpr std::string_view kPicture = "ButtonPicture";
constexpr std::string_view kToolField = "tool";
/// What the level attaches to whatever a finished stage sends off.
constexpr std::string_view kSentAway = "LeaveView";

/// A button that has not opened yet is greyed; one that is locked again (used,
/// or waiting behind a dialog) is faded as a user-interface button that is not
/// interactable, and its tick stays clear.
constexpr platform::Color kLocked{0.55f, 0.55f, 0.55f, 1};
constexpr platform::Color kLockedAgain{0.78f, 0.78f, 0.78f, 0.5f};

/// The pointer's distance from the button's centre, how far it bobs towards
/// it and how long one bob takes.
constexpr float kPointerGap = 0.95f;
constexpr float kPointerBob = 0.18f;
constexpr double kBobSeconds = 0.8;
/// The arrow picture points down; turned a quarter it points sideways.
constexpr float kQuarterTurn = 90;

void set_alpha(platform::GameObject* object, float alpha) {
  if (object == nullptr) return;
  if (auto* sprite = object->find<platform::Sprite>())
    sprite->color = platform::Color::white(alpha);
}
}  // namespace

void TapButtonLook::read_fields(platform::FieldReader& fields) {
  tool = fields.object(kToolField);
}

bool TapButtonLook::done(bool enabled) {
  if (!opened_ || enabled) return false;
  if (tool.empty()) return true;
  // The send-off is seen while it lasts, so it is remembered.
  if (const platform::GameObject* t = tool.get_or_report(*this, kToolField)) {
    tool_sent_away_ = tool_sent_away_ || t->find_behaviour(kSentAway) != nullptr;
  }
  return tool_sent_away_;
}

void TapButtonLook::start() {
  // The pointer comes from the middle of the screen: from the right of a
  // button on the left edge, from the left of one on the right.
  pointer_side_ = object().position().x <= 0 ? 1.0f : -1.0f;
  if (platform::GameObject* pointer = object().find_child(kPointer)) {
    pointer->set_local_rotation({0, 0, -pointer_side_ * kQuarterTurn});
  }
  update();
}

void TapButtonLook::update() {
  const auto* tap = object().find<platform::TapButton>();
  const bool enabled = tap != nullptr && tap->enabled();
  opened_ = opened_ || enabled;
  platform::Color look = platform::Color::white();
  if (!enabled) look = opened_ ? kLockedAgain : kLocked;
  if (auto* sprite = object().find<platform::Sprite>()) sprite->color = look;
  if (platform::GameObject* picture = object().find_child(kPicture)) {
    if (auto* sprite = picture->find<platform::Sprite>()) sprite->color = look;
  }

  set_alpha(object().find_child(kLock), opened_ ? 0.0f : 1.0f);
  set_alpha(object().find_child(kDone), done(enabled) ? 1.0f : 0.0f);
  platform::GameObject* pointer = object().find_child(kPointer);
  set_alpha(pointer, enabled ? 1.0f : 0.0f);
  if (pointer != nullptr && enabled) {
    const float bob = kPointerBob * beat(engine().time().time, kBobSeconds);
    pointer->set_local_position({pointer_side_ * (kPointerGap - bob), 0, 0});
  }
}

}  // namespace game
