#pragma once

#include <memory>
#include <string>

#include "platform/audio/clip_samples.hpp"

namespace platform {

class Log;

/// Where sound goes. Audio sources keep their own play state in game time, so
/// is-playing is right with any backend; the backend only makes it audible.
class AudioBackend {
 public:
  using Voice = int;  ///< a playing sound; negative means none
  static constexpr Voice kNoVoice = -1;
  virtual ~AudioBackend() = default;
  /// Makes a clip known under `name` (mono samples at sample_rate()).
  virtual void add_clip(const std::string& name, ClipSamples samples) = 0;
  /// Starts the clip from its beginning; returns the voice playing it.
  virtual Voice play(const std::string& name, bool loop) = 0;
  virtual void stop(Voice voice) = 0;
  /// Holds every sound where it is, or lets them go on (a full-screen ad
  /// pauses the game). A backend with nothing audible ignores it.
  virtual void set_paused(bool /*paused*/) {}
  [[nodiscard]] virtual int sample_rate() const = 0;
  [[nodiscard]] virtual bool audible() const = 0;
  /// Silences or restores everything at once; voices play on while muted.
  virtual void set_muted(bool muted) = 0;
  [[nodiscard]] virtual bool muted() const = 0;
};

/// Plays nothing: headless runs and machines without an audio device.
class SilentAudio final : public AudioBackend {
 public:
  void add_clip(const std::string&, ClipSamples) override {}
  Voice play(const std::string&, bool) override { return kNoVoice; }
  void stop(Voice) override {}
  [[nodiscard]] int sample_rate() const override { return 22050; }
  [[nodiscard]] bool audible() const override { return false; }
  void set_muted(bool muted) override { muted_ = muted; }
  [[nodiscard]] bool muted() const override { return muted_; }

 private:
  bool muted_ = false;
};

}  // namespace platform
