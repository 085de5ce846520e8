/*
 * Checks the step rounding of raster sides twice over: a table pins exact results, and a sweep
 * bounds how far a result may exceed the size shown.
 */
#include "platform/render/sdl/raster_size.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RasterSize, RoundsUpToTheNextStep) {
  const struct {
    float shown;
    int raster;
  } cases[] = {
      {0, 1},     {0.4f, 1},  {3.2f, 4},  {8, 8},        {9, 10},
      {128, 128}, {129, 160}, {140, 160}, {160.5f, 192}, {1e9f, kMaxRasterSide},
  };
  for (const auto& c : cases) EXPECT_EQ(raster_size(c.shown), c.raster) << c.shown;
}

TEST(RasterSize, NeverSmallerThanShownNorAQuarterLarger) {
  for (float shown = 1; shown < static_cast<float>(kMaxRasterSide); shown *= 1.013f) {
    const auto raster = static_cast<float>(raster_size(shown));
    ASSERT_GE(raster, shown);
    // The extra pixel allows for whole-number rounding of small sizes: 1.013 needs at least 2,
    // while 1.013 * 1.25 is only about 1.27.
    ASSERT_LE(raster, shown * 1.25f + 1) << shown;
  }
}

}  // namespace
}  // namespace platform
