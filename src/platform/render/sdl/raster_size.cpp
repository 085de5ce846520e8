#include "platform/render/sdl/raster_size.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {
namespace {

/// Below this every whole pixel count is its own size.
constexpr int kExactUpTo = 8;
/// Sizes between two powers of two come in this many steps (2^2: m = 4..7).
constexpr int kStepsPerDoublingLog2 = 2;

}  // namespace

int raster_size(float pixels) {
  if (!(pixels > 1.0f)) return 1;  // also catches NaN
  if (pixels >= static_cast<float>(kMaxRasterSide)) return kMaxRasterSide;
  const int wanted = static_cast<int>(std::ceil(pixels));
  if (wanted <= kExactUpTo) return wanted;
  const int top_bit = static_cast<int>(std::bit_width(static_cast<unsigned>(wanted))) - 1;
  const int granule = 1 << (top_bit - kStepsPerDoublingLog2);
  return std::min(kMaxRasterSide, (wanted + granule - 1) / granule * granule);
}

}  // namespace platform
