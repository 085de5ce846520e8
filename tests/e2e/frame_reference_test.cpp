// A level frame drawn by the renderer as it is now, against a reference of the
// same frame drawn before pictures were made at their exact size and copied
// without scaling or blending: the two may differ only by rasterising noise
// along the edges, never by a picture moved, missing or recoloured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "e2e/screenshot_frame.hpp"
#include "platform/render/sdl/frame_image.hpp"
#include "support/fixtures.hpp"
#include "support/scratch_folder.hpp"

namespace {

using test::Frame;
using test::Pixel;

constexpr int kLevel1Scene = 3;
/// Level 1 at 10 s of the built-in player: tools out, leaves floating, the
/// score and the clock showing.
constexpr double kReferenceSeconds = 10;

/// Mean difference per channel over the whole frame, out of 255.
constexpr double kMostMeanDifference = 1.0;
/// A pixel this far off in some channel counts as changed...
constexpr int kChangedChannel = 64;
/// ... and no more than this share of the frame may change.
constexpr double kMostChangedShare = 0.0025;

int channel_difference(Pixel a, Pixel b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST(FrameReference, ALevelFrameStaysWithinRasterNoiseOfTheReference) {
  const auto reference =
      platform::load_image(test::fixture_dir("reference_frames") / "level1_at_10s.png");
  ASSERT_TRUE(reference) << "the reference frame cannot be read";
  const test::ScratchFolder scratch;
  const Frame frame =
      test::capture(scratch.path(), "level1", kLevel1Scene, kReferenceSeconds, {"--autoplay"});
  ASSERT_EQ(frame.image.width, reference->width);
  ASSERT_EQ(frame.image.height, reference->height);

  double total = 0;
  std::size_t changed = 0;
  for (std::size_t i = 0; i < reference->pixels.size(); ++i) {
    const Pixel a = frame.image.pixels[i];
    const Pixel b = reference->pixels[i];
    total += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    if (channel_difference(a, b) > kChangedChannel) ++changed;
  }
  const auto pixels = static_cast<double>(reference->pixels.size());
  const double mean = total / (3 * pixels);
  const double changed_share = static_cast<double>(changed) / pixels;
  EXPECT_LE(mean, kMostMeanDifference);
  EXPECT_LE(changed_share, kMostChangedShare) << changed << " pixels changed";
}

}  // namespace
