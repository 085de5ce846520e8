#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.hpp"

namespace platform {

class Log;

/// Sound through SDL_mixer. Only one may be open at a time; close it (destroy it)
/// before SDL itself is shut down.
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
  /// name) or when every channel is busy. A voice names a mixer channel and which
  /// of the channel's plays it is, so that a stale voice cannot stop a newer sound.
  Voice play(const std::string& name, bool loop) override;
  /// Halts the voice's sound. Does nothing when that sound has ended and its
  /// channel has moved on to another one, or for a voice never given out.
  void stop(Voice voice) override;
  /// Pauses or resumes every channel where it is.
  void set_paused(bool paused) override;
  [[nodiscard]] int sample_rate() const override { return sample_rate_; }
  [[nodiscard]] bool audible() const override { return true; }

 private:
  struct Clip;

  MixerAudio(Log& log, int sample_rate, std::uint16_t format, int channels);

  Log& log_;
  int sample_rate_;
  std::uint16_t format_;  ///< the device's sample format (an SDL_AudioFormat)
  int channels_;          ///< the device's speaker channels
  std::unordered_map<std::string, std::unique_ptr<Clip>> clips_;
  std::vector<int> plays_on_channel_;  ///< how many sounds each channel has started
  std::set<std::string> reported_unknown_;
};

}  // namespace platform
