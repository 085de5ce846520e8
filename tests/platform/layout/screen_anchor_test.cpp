// Corner controls on screens of every shape: each keeps its distance from the
// screen's nearest corner, inside the safe area, and answers a finger there.
#include "platform/layout/screen_anchor.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/render/camera.hpp"
#include "support/engine_harness.hpp"
#include "support/fixtures.hpp"

namespace {

using platform::Camera;
using platform::Vec2;

struct CornerCase {
  const char* name;
  int width;
  int height;
  Camera::Insets insets;
  Vec2 top_right;    ///< where "TopRight", laid out at (5.8, 3.0), ends up
  Vec2 bottom_left;  ///< where "BottomLeft", laid out at (-5.4, -3.05), ends up
};

void PrintTo(const CornerCase& c, std::ostream* out) {
  *out << c.name;
}

class ScreenAnchorTest : public testing::TestWithParam<CornerCase> {
 protected:
  test::EngineHarness harness_{{.content = test::fixture_dir("screen_layout")}};

  void load(int width, int height, Camera::Insets insets = {}) {
    harness_.engine().registry().add<platform::ScreenAnchor>("ScreenAnchor");
    harness_.engine().camera().set_screen_size(width, height);
    harness_.engine().camera().set_safe_insets(insets);
    harness_.load(0);
    harness_.step();
  }

  Vec2 at(const char* name) {
    const platform::Vec3 p = harness_.object(name).position();
    return {p.x, p.y};
  }
};

TEST_P(ScreenAnchorTest, KeepsItsDistanceFromTheNearestCornerInsideTheSafeArea) {
  const CornerCase& c = GetParam();
  load(c.width, c.height, c.insets);
  EXPECT_NEAR(at("TopRight").x, c.top_right.x, 1e-3f);
  EXPECT_NEAR(at("TopRight").y, c.top_right.y, 1e-3f);
  EXPECT_NEAR(at("BottomLeft").x, c.bottom_left.x, 1e-3f);
  EXPECT_NEAR(at("BottomLeft").y, c.bottom_left.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenAnchorTest,
    testing::Values(
        CornerCase{"Wide", 1280, 720, {}, {5.8f, 3.0f}, {-5.4f, -3.05f}},
        // 8.4 units each side of the middle: 2 units further out.
        CornerCase{"Ultrawide", 2520, 1080, {}, {7.8f, 3.0f}, {-7.4f, -3.05f}},
        // 6.4 units above and below the middle: 2.8 units further up or down.
        CornerCase{"Square", 1152, 1152, {}, {5.8f, 5.8f}, {-5.4f, -5.85f}},
        // 150 pixels a unit: a notch of 120 pixels on the left and a home bar
        // of 30 below move the left corner 0.8 in and 0.2 up.
        CornerCase{"PhoneWithNotch", 2520, 1080, {120, 0, 0, 30}, {7.8f, 3.0f}, {-6.6f, -2.85f}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ScreenAnchorTest, FollowsTheWindowWhenItChangesShape) {
  load(1280, 720);
  harness_.engine().camera().set_screen_size(2520, 1080);
  harness_.step();
  EXPECT_NEAR(at("TopRight").x, 7.8f, 1e-3f);
  harness_.engine().camera().set_screen_size(1280, 720);
  harness_.step();
  EXPECT_NEAR(at("TopRight").x, 5.8f, 1e-3f);
}

TEST_F(ScreenAnchorTest, AFingerWhereTheControlIsDrawnPressesIt) {
  load(2520, 1080);
  harness_.press(at("TopRight"));
  harness_.step();
  EXPECT_EQ(harness_.engine().pointer().pressed(), harness_.object("TopRight").id());
}

}  // namespace
