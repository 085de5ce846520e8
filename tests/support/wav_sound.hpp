#pragma once
// A 16-bit PCM WAV file read back, and the measures a listener's ear and sox's
// `stats` take of it: peaks, samples at full scale, flat runs, loudness.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace test {

struct WavSound {
  int sample_rate = 0;
  int speakers = 0;
  std::vector<std::int16_t> samples;  ///< interleaved, one per speaker a frame

  /// Reads a PCM WAV of 16-bit samples; an empty sound (rate 0) when the file
  /// is missing or not one.
  static WavSound read(const std::filesystem::path& file);

  [[nodiscard]] double seconds() const;
  /// The largest sample size, 1 for full scale.
  [[nodiscard]] double peak() const;
  /// Samples at the largest or smallest value 16 bits hold.
  [[nodiscard]] std::size_t full_scale_samples() const;
  /// The longest run of equal samples at a speaker's own highest or lowest
  /// value: 1 in a clean sound, more where the top was cut off (sox's flat
  /// factor is 0 exactly when this is at most 1).
  [[nodiscard]] std::size_t longest_flat_peak() const;
  /// Root mean square from `from` to `to` seconds (the whole sound by
  /// default), 1 for a full-scale square wave.
  [[nodiscard]] double rms(double from = 0, double to = 1e9) const;
  [[nodiscard]] static double decibels(double level);
  /// A click: the largest step from one sample to the next (1 for full
  /// scale) that a sound does not make by itself: one that stands out from
  /// the sound around it (at least `kClickFactor` times every other step
  /// within `kClickWindow` seconds on either side), or one into or out of
  /// silence (`kSilentFor` seconds below `kSilence`). A noise or a sharp
  /// attack steps as much all around; a wave cut off mid-swing does not.
  [[nodiscard]] double largest_click() const;
  static constexpr double kClickFactor = 3;
  static constexpr double kClickWindow = 0.003;
  static constexpr double kSilentFor = 0.001;
  static constexpr double kSilence = 0.002;
  /// The first time after `from` at which the first speaker's sound from
  /// `from` repeats sample for sample for `length` seconds, as an offset in
  /// seconds; 0 when it does not repeat within the sound.
  [[nodiscard]] double exact_repeat_after(double from, double length) const;
  /// What `with` holds that `without` does not: sample by sample `with`
  /// minus `without`, as long as the shorter of the two. Of two renders of
  /// one run that differ in one sound, that sound as it was heard in the mix.
  [[nodiscard]] static WavSound difference(const WavSound& with, const WavSound& without);
};

}  // namespace test
