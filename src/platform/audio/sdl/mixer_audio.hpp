#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/voice_mixer.hpp"

namespace platform {

class Log;

/// Sound through SDL_mixer, which pulls the game's own mix (VoiceMixer, the
/// same mix the offline renderer writes) through its music hook. Only one may
/// be open at a time; close it (destroy it) before SDL itself is shut down.
class MixerAudio final : public AudioBackend {
 public:
  /// Opens the sound device, or, when there is none, returns a SilentAudio and
  /// logs one line saying so.
  static std::unique_ptr<AudioBackend> open(Log& log);

  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  /// Replaces any clip of the same name (halting it where it plays).
  void add_clip(const std::string& name, const std::vector<float>& samples) override;
  /// The voice now playing the clip, -1 for an unknown clip (logged once per
  /// name) or when every voice is busy.
  Voice play(const std::string& name, bool loop) override;
  /// Halts the voice's sound. Does nothing when that sound has ended and its
  /// voice has moved on to another one, or for a voice never given out.
  void stop(Voice voice) override;
  /// Pauses or resumes every voice where it is.
  void set_paused(bool paused) override;
  [[nodiscard]] int sample_rate() const override { return mixer_.sample_rate(); }
  [[nodiscard]] bool audible() const override { return true; }
  void set_muted(bool muted) override;
  [[nodiscard]] bool muted() const override;

 private:
  MixerAudio(Log& log, int sample_rate, int speakers);
  /// SDL_mixer's music hook: fills the device's buffer from the mix.
  static void feed(void* self, unsigned char* stream, int bytes);

  Log& log_;
  int speakers_;
  /// The device pulls from its own thread on a desktop (from the main loop in a
  /// browser); the game's calls and the pulls take turns through this.
  mutable std::mutex lock_;
  VoiceMixer mixer_;
  std::set<std::string> reported_unknown_;
};

}  // namespace platform
