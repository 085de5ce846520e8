#include "platform/render/letterbox.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr float kWide = 16.0f / 9.0f;

TEST(Letterbox, CentresTheLargestSixteenByNineView) {
  const struct {
    int width;
    int height;
    Viewport view;
  } cases[] = {
      {1280, 720, {0, 0, 1280, 720}},     // exact fit
      {1920, 720, {320, 0, 1280, 720}},   // bars left and right
      {1280, 1024, {0, 152, 1280, 720}},  // bars above and below
      {0, 0, {0, 0, 1, 1}},               // a minimised window still gives a view
  };
  for (const auto& c : cases) {
    EXPECT_EQ(letterbox(c.width, c.height, kWide), c.view) << c.width << "x" << c.height;
  }
}

TEST(Letterbox, WindowPointsBecomeViewPixels) {
  const Viewport view = letterbox(1920, 720, kWide);
  const Vec2 plain = window_to_view({320, 10}, view, {1, 1});
  EXPECT_FLOAT_EQ(plain.x, 0);
  EXPECT_FLOAT_EQ(plain.y, 10);
  // A high-density screen: window coordinates are half the output pixels.
  const Viewport dense = letterbox(3840, 1440, kWide);
  const Vec2 scaled = window_to_view({960, 360}, dense, {2, 2});
  EXPECT_FLOAT_EQ(scaled.x, 1280);
  EXPECT_FLOAT_EQ(scaled.y, 720);
}

}  // namespace
}  // namespace platform
