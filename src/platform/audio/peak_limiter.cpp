#include "platform/audio/peak_limiter.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Long enough to turn a sudden peak into a gentle gain change, short enough
/// that nobody hears the sound come late.
constexpr double kLookAheadSeconds = 0.003;
/// How fast the gain comes back after a peak: slow, so that a loud passage is
/// turned down as a whole instead of pumping with every wave.
constexpr double kRecoverySeconds = 0.25;

}  // namespace

PeakLimiter::PeakLimiter(int sample_rate, double ceiling)
    : ceiling_(ceiling),
      window_(std::max<std::size_t>(
          1, static_cast<std::size_t>(std::lround(kLookAheadSeconds * sample_rate)))),
      release_step_(1.0 / (kRecoverySeconds * sample_rate)),
      delayed_(window_, 0.0),
      wanted_(window_, 1.0),
      sum_(static_cast<double>(window_)) {}

double PeakLimiter::process(double sample) {
  // The gain this sample needs, and the lowest any sample needs from the one
  // leaving now to this one.
  const double size = std::abs(sample);
  const double needed = size > ceiling_ ? ceiling_ / size : 1.0;
  while (!lowest_.empty() && lowest_.back().second >= needed) lowest_.pop_back();
  lowest_.emplace_back(count_, needed);
  while (lowest_.front().first + window_ < count_) lowest_.pop_front();
  held_ = std::min(lowest_.front().second, held_ + release_step_);

  // The average of the last window's held gains: every one of them is at most
  // the gain the sample leaving now needs, so the average is too.
  const std::size_t slot = count_ % window_;
  sum_ += held_ - wanted_[slot];
  wanted_[slot] = held_;
  const double leaving = delayed_[slot];
  delayed_[slot] = sample;
  ++count_;
  return leaving * std::min(1.0, sum_ / static_cast<double>(window_));
}

}  // namespace platform
