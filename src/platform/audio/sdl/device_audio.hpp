#pragma once

#include <SDL.h>

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/voice_mixer.hpp"

namespace platform {

class Log;

/// Sound through SDL's audio device, which pulls the game's own mix
/// (VoiceMixer, the same mix the offline renderer writes) through its
/// callback. The game mixes every voice itself, so nothing of a sound
/// library stands between the mix and the device. Only one may be open at a
/// time; close it (destroy it) before SDL itself is shut down.
class DeviceAudio final : public AudioBackend {
 public:
  /// Opens the sound device, or, when there is none, returns a SilentAudio and
  /// logs one line saying so.
  static std::unique_ptr<AudioBackend> open(Log& log);

  ~DeviceAudio() override;
  DeviceAudio(const DeviceAudio&) = delete;
  DeviceAudio& operator=(const DeviceAudio&) = delete;

  /// Replaces any clip of the same name (halting it where it plays).
  void add_clip(const std::string& name, ClipSamples samples) override;
  /// The voice now playing the clip, kNoVoice for an unknown clip (logged
  /// once per name) or when every voice is busy.
  Voice play(const std::string& name, bool loop) override;
  /// Halts the voice's sound. Does nothing when that sound has ended and its
  /// voice has moved on to another one, or for a voice never given out.
  void stop(Voice voice) override;
  /// Pauses or resumes every voice where it is.
  void set_paused(bool paused) override;
  [[nodiscard]] int sample_rate() const override { return mixer_->sample_rate(); }
  [[nodiscard]] bool audible() const override { return true; }
  void set_muted(bool muted) override;
  [[nodiscard]] bool muted() const override;

 private:
  explicit DeviceAudio(Log& log) : log_(log) {}
  /// The device's callback: fills its buffer from the mix.
  static void feed(void* self, Uint8* stream, int bytes);

  Log& log_;
  SDL_AudioDeviceID device_ = 0;
  int speakers_ = 0;
  /// The device pulls from its own thread on a desktop (from the main loop in a
  /// browser); the game's calls and the pulls take turns through this.
  mutable std::mutex lock_;
  /// Made once the device has said its rate, before it first pulls.
  std::optional<VoiceMixer> mixer_;
  std::set<std::string> reported_unknown_;
};

}  // namespace platform
