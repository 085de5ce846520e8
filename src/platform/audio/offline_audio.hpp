#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/voice_mixer.hpp"
#include "platform/audio/wav_writer.hpp"

namespace platform {

class Log;

/// Sound rendered in game time to a WAV file instead of a device: the same mix
/// a listener hears, 16-bit stereo at 44.1 kHz, the same for the same run. The
/// front end calls render_until() after each frame with the game time reached.
class OfflineAudio final : public AudioBackend {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kSpeakers = 2;

  OfflineAudio(const std::filesystem::path& file, Log& log);

  void add_clip(const std::string& name, ClipSamples samples) override;
  Voice play(const std::string& name, bool loop) override;
  void stop(Voice voice) override;
  [[nodiscard]] int sample_rate() const override { return kSampleRate; }
  [[nodiscard]] bool audible() const override { return true; }
  void set_muted(bool muted) override { mixer_.set_muted(muted); }
  void set_paused(bool paused) override { mixer_.set_paused(paused); }
  [[nodiscard]] bool muted() const override { return mixer_.muted(); }

  /// Mixes and writes the sound up to `game_seconds` from the start of the run.
  void render_until(double game_seconds);
  /// Completes the file; false (and logged) when it could not be written.
  bool finish();

 private:
  Log& log_;
  std::filesystem::path file_;
  VoiceMixer mixer_;
  WavWriter writer_;
  std::uint64_t frames_written_ = 0;
  std::vector<std::int16_t> buffer_;
  std::set<std::string> reported_unknown_;
};

}  // namespace platform
