#pragma once

#include <cstdint>

namespace platform {

/// White noise from a seeded generator, so a sound comes out the same on every
/// run and machine, optionally through a two-pole low-pass whose cutoff may
/// change every sample. The low-passed noise is scaled back up by the band it
/// keeps, so it sounds about as loud at any cutoff and sample rate.
class FilteredNoise {
 public:
  FilteredNoise(std::uint64_t seed, int sample_rate);
  /// The next white noise sample in [-1, 1).
  double next_white();
  /// The next noise sample through a low-pass at `cutoff_hertz`.
  double next_low_passed(double cutoff_hertz);

 private:
  std::uint64_t state_;
  double sample_rate_;
  // State of the low-pass (a state-variable filter in trapezoidal form, which
  // stays stable while its cutoff moves).
  double band_state_ = 0;
  double low_state_ = 0;
};

}  // namespace platform
