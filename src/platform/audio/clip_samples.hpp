#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

/// A clip as the mixer keeps and plays it: mono 16-bit samples at the
/// device's rate. Half the memory of floats, and below the mix's own rounding.
using ClipSamples = std::vector<std::int16_t>;

/// The largest 16-bit sample: what 1.0 becomes.
inline constexpr double kClipFullScale = std::numeric_limits<std::int16_t>::max();

/// A sample in [-1, 1] as a clip keeps it; beyond that range it is clamped.
[[nodiscard]] inline std::int16_t clip_sample(float sample) {
  return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kClipFullScale));
}

}  // namespace platform
