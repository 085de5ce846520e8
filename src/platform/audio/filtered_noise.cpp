#include "platform/audio/filtered_noise.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double kNyquistPerRate = 0.5;
constexpr double kButterworthDamping = std::numbers::sqrt2;  // 1 / Q for Q = 0.707
/// The highest cutoff kept away from the Nyquist frequency, where the filter degenerates.
constexpr double kHighestCutoffPerRate = 0.45;
/// A two-pole Butterworth low-pass passes as much noise power as a brick wall this
/// many times its cutoff.
constexpr double kNoiseBandwidthPerCutoff = 1.11;

std::uint64_t mix_seed(std::uint64_t seed) {
  // splitmix64: spreads neighbouring seeds far apart and never yields zero here.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return (z ^ (z >> 31)) | 1;
}

}  // namespace

FilteredNoise::FilteredNoise(std::uint64_t seed, int sample_rate)
    : state_(mix_seed(seed)), sample_rate_(sample_rate) {}

double FilteredNoise::next_white() {
  // xorshift64*
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  constexpr std::uint64_t kMultiplier = 0x2545F4914F6CDD1DULL;
  constexpr int kMantissaBits = 53;
  constexpr double kUnit = 1.0 / static_cast<double>(std::uint64_t{1} << kMantissaBits);
  const double unit = static_cast<double>((state_ * kMultiplier) >> (64 - kMantissaBits)) * kUnit;
  return 2 * unit - 1;
}

double FilteredNoise::next_low_passed(double cutoff_hertz) {
  const double cutoff = std::min(cutoff_hertz, kHighestCutoffPerRate * sample_rate_);
  const double g = std::tan(std::numbers::pi * cutoff / sample_rate_);
  const double a1 = 1 / (1 + g * (g + kButterworthDamping));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double input = next_white();
  const double v3 = input - low_state_;
  const double band = a1 * band_state_ + a2 * v3;
  const double low = low_state_ + a2 * band_state_ + a3 * v3;
  band_state_ = 2 * band - band_state_;
  low_state_ = 2 * low - low_state_;
  const double loudness =
      std::sqrt(kNyquistPerRate * sample_rate_ / (kNoiseBandwidthPerCutoff * cutoff));
  return low * std::max(loudness, 1.0);
}

}  // namespace platform
