#pragma once

namespace platform {

/// The largest side, in pixels, a picture is ever rasterised at.
inline constexpr int kMaxRasterSide = 4096;

/// The pixel size a picture shown `pixels` wide is rasterised at: the next
/// size of the form m x 2^k with m from 4 to 7 (..., 32, 40, 48, 56, 64, 80,
/// ...), at most a quarter above the size shown. A sprite whose scale is
/// animated then crosses a new size only a few times per doubling, and each
/// size is rasterised once.
[[nodiscard]] int raster_size(float pixels);

}  // namespace platform
