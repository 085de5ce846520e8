#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/peak_limiter.hpp"

namespace platform {

/// The game's mix: every playing voice summed with headroom, then kept below
/// full scale by a limiter. The sound device and the offline renderer both
/// pull their samples from it, so a rendered file is what a listener hears.
/// Not thread-safe: a caller feeding a device from another thread locks it.
class VoiceMixer {
 public:
  /// Mix level of the sum: a few sounds at full level still add up below the
  /// limiter's ceiling, so it only works at the busiest moments.
  static constexpr double kHeadroom = 0.5;
  /// The loudest sample the mix gives: about 1 dB below full scale.
  static constexpr double kCeiling = 0.89;

  explicit VoiceMixer(int sample_rate);

  [[nodiscard]] int sample_rate() const { return sample_rate_; }
  /// Replaces any clip of the same name, ending the voices that play it.
  void add_clip(const std::string& name, ClipSamples samples);
  [[nodiscard]] bool has_clip(const std::string& name) const { return clips_.contains(name); }
  /// How long a voice stopped early takes to fade out, and the mute to fade
  /// in or out: short enough to sound like a stop, long enough to make no click.
  static constexpr double kFadeSeconds = 0.006;

  /// Starts the clip from its beginning; -1 for an unknown clip. A voice names
  /// its slot and which of the slot's plays it is, so a stale voice stops nothing.
  AudioBackend::Voice play(const std::string& name, bool loop);
  /// Fades the voice out over `kFadeSeconds` and frees its slot.
  void stop(AudioBackend::Voice voice);
  /// Muted, the mix fades to silence while every voice plays on, so the sound
  /// comes back where it would be.
  void set_muted(bool muted);
  [[nodiscard]] bool muted() const { return muted_; }
  /// Paused, the mix gives silence and every voice holds its place, to go on
  /// from there when resumed (the game under a full-screen ad).
  void set_paused(bool paused) { paused_ = paused; }

  /// Mixes the next frames into `out`: interleaved 16-bit samples for
  /// `speakers` channels, each speaker given the same (mono) mix.
  void mix(std::span<std::int16_t> out, int speakers);

 private:
  struct Voice {
    const ClipSamples* clip = nullptr;  ///< null: the slot is free
    std::string name;
    std::size_t position = 0;
    bool loop = false;
    int plays = 0;  ///< how many sounds the slot has started, round
    /// Stopped: the samples of its fade still to play (0: not fading).
    std::size_t fade_left = 0;
  };

  [[nodiscard]] double next_sum();
  /// A free slot, or else the one whose fade is nearest its end, or none.
  [[nodiscard]] std::optional<std::size_t> free_slot() const;

  int sample_rate_;
  std::unordered_map<std::string, ClipSamples> clips_;
  std::vector<Voice> voices_;
  PeakLimiter limiter_;
  std::size_t fade_samples_;
  bool muted_ = false;
  /// The mute's level now, 1 (sound) to 0 (muted), moving a step a sample.
  double mute_gain_ = 1;
  /// The last sample the mix gave: a mute while it is silent needs no fade.
  std::int16_t last_out_ = 0;
  bool paused_ = false;
};

}  // namespace platform
