/*
 * Shows a pulsing ring while the object's tap button is enabled, from its second opening onwards.
 * Each update compares the button's state with the previous frame's to count openings, and plays
 * the ring's sound on the frame of a cued opening. Colour and scale are then set every frame,
 * whether the ring is shown or not.
 */
#include "game/effects/tap_again_cue.hpp"

#include <string_view>

#include "game/effects/beat.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"
#include "platform/ui/buttons.hpp"

namespace game {

namespace {
constexpr std::string_view kCueField = "cue";
/// The opening of the button that the cue is for.
constexpr int kCuedOpening = 2;
/// The ring grows by up to this much of its size and back, once a beat.
constexpr float kPulseGrowth = 0.18f;
constexpr double kPulseSeconds = 0.7;
}  // namespace

void TapAgainCue::read_fields(platform::FieldReader& fields) {
  cue = fields.object(kCueField);
}

void TapAgainCue::start() {
  if (platform::GameObject* ring = cue.get_or_report(*this, kCueField)) show(*ring, false);
}

void TapAgainCue::update() {
  platform::GameObject* ring = cue.get_or_report(*this, kCueField);
  const auto* tap = object().find<platform::TapButton>();
  if (ring == nullptr || tap == nullptr) return;
  const bool enabled = tap->enabled();
  // Only the change from disabled to enabled counts: off, on, on, off, on adds two openings.
  const bool opened_now = enabled && !was_enabled_;
  // Stored after the comparison; the other way round no opening would ever be seen.
  was_enabled_ = enabled;
  if (opened_now) ++openings_;
  const bool waiting = enabled && openings_ >= kCuedOpening;
  if (waiting && opened_now) {
    if (auto* sound = ring->find<platform::AudioSource>()) sound->play();
  }
  show(*ring, waiting);
}

void TapAgainCue::show(platform::GameObject& ring, bool waiting) {
  if (auto* sprite = ring.find<platform::Sprite>())
    sprite->color = platform::Color::white(waiting ? 1.0f : 0.0f);
  float scale = 1;
  if (waiting) {
    scale += kPulseGrowth * beat(engine().time().time, kPulseSeconds);
  }
  // Also runs while hidden, which returns the ring to scale 1 after a pulse cut off midway.
  ring.set_local_scale({scale, scale, 1});
}

}  // namespace game
