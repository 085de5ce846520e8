#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace platform {

/// Keeps a signal below a ceiling without bending its waveform: it looks a few
/// milliseconds ahead, lowers the gain smoothly before a peak arrives and lets
/// it recover slowly afterwards. The output lags the input by the look-ahead.
/// Flat tops (a clipper's fault) cannot happen, since the gain changes gently
/// and every sample is scaled, never cut.
class PeakLimiter {
 public:
  /// `ceiling` is the largest level that may leave it, below full scale.
  PeakLimiter(int sample_rate, double ceiling);

  /// Takes one sample in and gives the sample from one look-ahead ago, limited.
  [[nodiscard]] double process(double sample);

 private:
  double ceiling_;
  std::size_t window_;
  double release_step_;
  std::vector<double> delayed_;  ///< the input of the last window, round
  std::vector<double> wanted_;   ///< smoothed gains of the last window, round, for the average
  std::deque<std::pair<std::size_t, double>> lowest_;  ///< ascending gains ahead, by sample
  std::size_t count_ = 0;
  double held_ = 1;  ///< the gain before smoothing: follows the lowest ahead, recovers slowly
  double sum_ = 0;   ///< sum of `wanted_`
};

}  // namespace platform
