#include "platform/render/letterbox.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowToOutput, WindowPointsBecomeOutputPixels) {
  const Vec2 plain = window_to_output({320, 10}, {1, 1});
  EXPECT_FLOAT_EQ(plain.x, 320);
  EXPECT_FLOAT_EQ(plain.y, 10);
  // A high-density screen: window coordinates are half the output pixels.
  const Vec2 scaled = window_to_output({960, 360}, {2, 2});
  EXPECT_FLOAT_EQ(scaled.x, 1920);
  EXPECT_FLOAT_EQ(scaled.y, 720);
}

}  // namespace
}  // namespace platform
