/*
 * Flips the engine's mute state on a tap, then redraws the button from what the audio service
 * reports. The picture is always read back from there and never kept in a field, so it follows
 * changes made elsewhere as soon as show_state runs again.
 */
#include "game/state/sound_toggle.hpp"

#include "game/state/sound_preference.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/sprite.hpp"

namespace game {

const platform::OperationTable& SoundToggle::operations() const {
  // Built on the first call and shared by all instances.
  static const platform::OperationTable table =
      platform::OperationTable().add("clickSound", &SoundToggle::clickSound);
  return table;
}

void SoundToggle::start() {
  show_state();
}

void SoundToggle::clickSound() {
  set_sound_muted(engine(), !engine().audio().muted());
  show_state();
}

void SoundToggle::show_state() {
  if (auto* sprite = object().find<platform::Sprite>()) {
    sprite->image = engine().audio().muted() ? kSoundOffImage : kSoundOnImage;
  } else {
    engine().log().error("SoundToggle: object '" + object().name() +
                         "' has no sprite to show the sound's state");
  }
}

}  // namespace game
