#pragma once

#include <string>

#include "platform/audio/audio_backend.hpp"
#include "platform/core/component.hpp"

namespace platform {

/// One sound on an object. Playing starts the clip from its beginning, also
/// when it already plays; is-playing follows game time and the clip's length,
/// so it is right with or without a sound device.
class AudioSource final : public Component {
 public:
  [[nodiscard]] std::string_view type_name() const override { return "audio"; }

  void play();
  void stop();
  [[nodiscard]] bool is_playing() const;

  std::string clip;
  bool loop = false;
  bool play_on_awake = false;

 protected:
  void on_attach() override;
  void on_detach() override;

 private:
  bool playing_ = false;
  double started_at_ = 0;
  AudioBackend::Voice voice_ = AudioBackend::kNoVoice;
};

}  // namespace platform
