// The settings look different on screen: one level of each setting is
// rendered by the program, and the mean colour of the sky band between the
// fence's decorations and the top row of panels tells each from the others.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "e2e/screenshot_frame.hpp"
#include "support/scratch_folder.hpp"

namespace {

using test::Pixel;
using test::Vec2;

struct SettingShot {
  const char* setting;
  int level;
};

// One level of each setting, from the levels' design.
constexpr SettingShot kShots[] = {{"garden", 1},  {"seaside", 2}, {"park", 3},
                                  {"rooftop", 4}, {"evening", 7}, {"night", 10}};

constexpr double kShotSeconds = 0.5;
// The sky band sampled: above the bunting (its flags reach y = 1.7 to 2.4),
// below the clock, score and round buttons, clear of the balloons at x = 4.2.
constexpr Vec2 kSkyBandCentre{0.0f, 2.75f};
constexpr Vec2 kSkyBandHalf{3.0f, 0.25f};
constexpr int kSamplesAcross = 60;
constexpr int kSamplesUp = 6;
/// Summed channel difference of two settings' mean sky colours, at least.
constexpr int kClearlyDifferent = 30;

Pixel mean_sky(const test::Frame& frame) {
  long r = 0;
  long g = 0;
  long b = 0;
  long n = 0;
  for (int i = 0; i < kSamplesAcross; ++i) {
    for (int j = 0; j < kSamplesUp; ++j) {
      const Vec2 p{kSkyBandCentre.x - kSkyBandHalf.x +
                       2 * kSkyBandHalf.x * static_cast<float>(i) / (kSamplesAcross - 1),
                   kSkyBandCentre.y - kSkyBandHalf.y +
                       2 * kSkyBandHalf.y * static_cast<float>(j) / (kSamplesUp - 1)};
      const Pixel c = frame.at(p);
      r += c.r;
      g += c.g;
      b += c.b;
      ++n;
    }
  }
  return {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
          static_cast<std::uint8_t>(b / n), 255};
}

TEST(SettingBackdrops, EachSettingsSkyBandHasItsOwnColour) {
  test::ScratchFolder scratch;
  std::vector<Pixel> skies;
  for (const SettingShot& shot : kShots) {
    const test::Frame frame =
        test::capture(scratch.path(), shot.setting, shot.level + 2, kShotSeconds);
    ASSERT_GT(frame.image.width, 0) << shot.setting;
    skies.push_back(mean_sky(frame));
  }
  for (std::size_t a = 0; a < skies.size(); ++a) {
    for (std::size_t b = a + 1; b < skies.size(); ++b) {
      EXPECT_GE(test::distance(skies[a], skies[b]), kClearlyDifferent)
          << kShots[a].setting << " and " << kShots[b].setting
          << " have alike skies: " << int{skies[a].r} << "," << int{skies[a].g} << ","
          << int{skies[a].b} << " and " << int{skies[b].r} << "," << int{skies[b].g} << ","
          << int{skies[b].b};
    }
  }
}

}  // namespace
