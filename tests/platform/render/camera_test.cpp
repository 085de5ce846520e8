/*
 * Checks how a camera fits a scene's layout region into screens of other shapes. Each table row
 * gives a screen size, a layout aspect and the half extents expected, and the fixture turns it
 * into a camera. One parameterised test checks extents, scale and corners; the other compares the
 * camera with a second one whose screen is just the region. In the expected numbers the region
 * touches the screen's edges in at least one direction, and any room left in the other shows more
 * of the world.
 */
#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

constexpr float kWide = Camera::kDefaultAspect;
constexpr float kThreeByTwo = 1.5f;

struct Shape {
  const char* name;
  int width;
  int height;
  float aspect;      ///< the region the scene lays out
  // The larger of 3.6 times the layout aspect and 3.6 times the screen's own aspect. Tablet:
  // 1600/1200 is narrower than 16:9, so the width stays 6.4 and the half height grows to 6.4 *
  // 1200/1600 = 4.8.
  float half_width;  ///< of the world the screen shows
  float half_height;
};

void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.name << " " << shape.width << "x" << shape.height;
}

class CameraShapeTest : public testing::TestWithParam<Shape> {
 protected:
  Camera camera() const {
    Camera c;
    c.set_screen_size(GetParam().width, GetParam().height);
    c.set_aspect(GetParam().aspect);
    return c;
  }
};

TEST_P(CameraShapeTest, ShowsTheWholeLayoutRegionAndMoreOfTheWorldUnstretched) {
  const Shape& s = GetParam();
  const Camera c = camera();
  EXPECT_NEAR(c.half_width(), s.half_width, 1e-3f);
  EXPECT_NEAR(c.half_height(), s.half_height, 1e-3f);
  // One direction usually fits exactly, so the slack absorbs float rounding.
  EXPECT_GE(c.half_width() + 1e-4f, c.layout_half_width());
  EXPECT_GE(c.half_height() + 1e-4f, Camera::kHalfHeight);
  // One world unit is as many pixels across as up: a circle stays round.
  const Vec3 origin = c.world_to_screen({0, 0, 0});
  const Vec3 right = c.world_to_screen({1, 0, 0});
  const Vec3 up = c.world_to_screen({0, 1, 0});
  // Screen y grows downwards, hence the swapped order of the subtraction for the upward step.
  EXPECT_NEAR(right.x - origin.x, origin.y - up.y, 1e-3f);
  EXPECT_NEAR(right.x - origin.x, c.pixels_per_unit(), 1e-3f);
  // The screen's corners are the visible world's.
  const Vec3 top_left = c.screen_to_world({0, 0, 0});
  EXPECT_NEAR(top_left.x, -s.half_width, 1e-3f);
  EXPECT_NEAR(top_left.y, s.half_height, 1e-3f);
  const Vec3 bottom_right =
      c.screen_to_world({static_cast<float>(s.width), static_cast<float>(s.height), 0});
  EXPECT_NEAR(bottom_right.x, s.half_width, 1e-3f);
  EXPECT_NEAR(bottom_right.y, -s.half_height, 1e-3f);
}

TEST_P(CameraShapeTest, APointOfTheLayoutRegionIsTheWorldPointItIsOnAScreenOfItsShape) {
  const Shape& s = GetParam();
  const Camera c = camera();
  // The layout region as a screen of exactly its shape and this scale shows
  // it, placed where it lies on this screen.
  Camera exact;
  exact.set_aspect(s.aspect);
  const float ppu = c.pixels_per_unit();
  // Adding 0.5 before the cast rounds to the nearest pixel. ThreeByTwoOnTablet has 1600 / 10.8 =
  // 148.15 pixels per unit, so the region is 1600 by 1066.67 pixels, taken as 1067.
  const int exact_width = static_cast<int>(2 * c.layout_half_width() * ppu + 0.5f);
  const int exact_height = static_cast<int>(2 * Camera::kHalfHeight * ppu + 0.5f);
  exact.set_screen_size(exact_width, exact_height);
  // Centres the region; for that row the offset is (1200 - 1067) / 2 = 66.5 pixels down and none
  // across.
  const Vec3 offset{(static_cast<float>(s.width - exact_width)) / 2,
                    (static_cast<float>(s.height - exact_height)) / 2, 0};
  for (const Vec3 at : {Vec3{0.1f, 0.2f, 0}, Vec3{0.9f, 0.95f, 0}, Vec3{0.5f, 0.5f, 0}}) {
    const Vec3 in_area{at.x * static_cast<float>(exact_width),
                       at.y * static_cast<float>(exact_height), 0};
    const Vec3 seen = c.screen_to_world({in_area.x + offset.x, in_area.y + offset.y, 0});
    const Vec3 meant = exact.screen_to_world(in_area);
    // Looser than above because the region was rounded to whole pixels: half a pixel is about
    // 0.006 units at the 78 pixels per unit of the Square row.
    EXPECT_NEAR(seen.x, meant.x, 0.01f);
    EXPECT_NEAR(seen.y, meant.y, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CameraShapeTest,
    testing::Values(Shape{"Wide", 1280, 720, kWide, 6.4f, 3.6f},
                    Shape{"Phone195", 2340, 1080, kWide, 7.8f, 3.6f},
                    Shape{"Ultrawide", 2520, 1080, kWide, 8.4f, 3.6f},
                    Shape{"Tablet", 1600, 1200, kWide, 6.4f, 4.8f},
                    Shape{"Square", 1000, 1000, kWide, 6.4f, 6.4f},
                    Shape{"ThreeByTwoOnWide", 1280, 720, kThreeByTwo, 6.4f, 3.6f},
                    Shape{"ThreeByTwoOnTablet", 1600, 1200, kThreeByTwo, 5.4f, 4.05f},
                    Shape{"ThreeByTwoOnSquare", 1000, 1000, kThreeByTwo, 5.4f, 5.4f}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Camera, AnAspectThatIsNoShapeKeepsTheDefault) {
  Camera c;
  // A zero aspect would give a region without width.
  c.set_aspect(0);
  EXPECT_FLOAT_EQ(c.aspect(), kWide);
}

}  // namespace
}  // namespace platform
