// Every scene on screens longer and taller than 16:9, on the real content:
// what waits outside the layout region on a 16:9 screen (a dialog, a tool, the
// bin, a title about to drop in) waits out of sight on the others too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/content_check/tap_target_check.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/picture_extent.hpp"
#include "platform/render/sprite.hpp"
#include "support/game_harness.hpp"

namespace {

constexpr int kSceneCount = 13;
/// Late enough for every fly-in at the start of a scene to have landed.
constexpr double kSettleSeconds = 3.0;

/// Whether the object or an active descendant draws a picture at all (the
/// pool of score badges waits parked and transparent).
bool shows_a_picture(const platform::GameObject& object) {
  if (!object.active_in_hierarchy()) return false;
  const auto* sprite = object.find<platform::Sprite>();
  if (sprite != nullptr && !sprite->image.empty() && sprite->color.a > 0) return true;
  return std::any_of(object.children().begin(), object.children().end(),
                     [](const platform::GameObject* child) { return shows_a_picture(*child); });
}

/// The picture extents of the scene's root objects, by name.
std::map<std::string, platform::PictureExtent> root_extents(test::GameHarness& harness) {
  std::map<std::string, platform::PictureExtent> out;
  harness.engine().for_each_object([&out](platform::GameObject& object) {
    if (object.parent() != nullptr || !shows_a_picture(object)) return;
    const platform::PictureExtent extent = platform::picture_extent(object);
    if (!extent.empty()) out[object.name()] = extent;
  });
  return out;
}

bool outside(const platform::PictureExtent& e, float half_width, float half_height) {
  return e.low.x >= half_width || e.high.x <= -half_width || e.low.y >= half_height ||
         e.high.y <= -half_height;
}

struct Screen {
  const char* name;
  int width;
  int height;
};

class SceneOnScreenTest : public testing::TestWithParam<std::tuple<int, Screen>> {};

TEST_P(SceneOnScreenTest, WhatWaitsOutsideTheLayoutRegionStaysOutOfSight) {
  const auto& [scene, screen] = GetParam();
  test::GameHarness layout({.scene = scene});
  test::GameHarness shaped(
      {.scene = scene, .screen_width = screen.width, .screen_height = screen.height});
  for (const double seconds : {0.0, kSettleSeconds}) {
    layout.run_for(seconds);
    shaped.run_for(seconds);
    const platform::Camera& region = layout.engine().camera();
    const platform::Camera& camera = shaped.engine().camera();
    const auto waiting = root_extents(layout);
    const auto seen = root_extents(shaped);
    for (const auto& [name, extent] : waiting) {
      if (!outside(extent, region.half_width(), region.half_height())) continue;
      const auto there = seen.find(name);
      if (there == seen.end()) continue;
      EXPECT_TRUE(outside(there->second, camera.half_width(), camera.half_height()))
          << name << " waits outside the layout region but shows at the edge after " << seconds
          << " s";
    }
  }
}

TEST_P(SceneOnScreenTest, EveryTapTargetStaysWholeAndApartWithTheControlsInTheCorners) {
  const auto& [scene, screen] = GetParam();
  test::GameHarness shaped(
      {.scene = scene, .screen_width = screen.width, .screen_height = screen.height});
  shaped.step();
  std::ostringstream faults;
  EXPECT_EQ(game::check_tap_targets(shaped.engine(), "scene " + std::to_string(scene), faults), 0)
      << faults.str();
}

const Screen kScreens[] = {{"Ultrawide", 2520, 1080}, {"Square", 1152, 1152}};

INSTANTIATE_TEST_SUITE_P(AllScenes, SceneOnScreenTest,
                         testing::Combine(testing::Range(0, kSceneCount),
                                          testing::ValuesIn(kScreens)),
                         [](const auto& row) {
                           return "Scene" + std::to_string(std::get<0>(row.param)) +
                                  std::get<1>(row.param).name;
                         });

/// The shapes of phones and tablets, each as a 6.1-inch screen held landscape.
struct PhoneShape {
  const char* name;
  float across;  ///< the long side's share of the shape
  float up;
};

/// 48 density-independent pixels, the touch target Android's guidelines ask
/// for, are about 9 mm.
constexpr float kSmallestFingerMillimetres = 9.0f;
constexpr float kPhoneDiagonalMillimetres = 6.1f * 25.4f;
/// Pixels per millimetre of the model screen: any density gives the same
/// millimetres.
constexpr float kPixelsPerMillimetre = 10.0f;

TEST(TapTargetFloor, IsAFingerWideOnA6Point1InchScreenOfEveryShape) {
  const PhoneShape shapes[] = {{"16:9", 16, 9}, {"19.5:9", 19.5f, 9}, {"20:9", 20, 9},
                               {"21:9", 21, 9}, {"16:10", 16, 10},    {"4:3", 4, 3},
                               {"1:1", 1, 1}};
  for (const PhoneShape& shape : shapes) {
    const float diagonal = std::hypot(shape.across, shape.up);
    const float width = kPhoneDiagonalMillimetres * shape.across / diagonal;
    const float height = kPhoneDiagonalMillimetres * shape.up / diagonal;
    // The layout the controls are laid out in that gives the smaller scale.
    for (const float aspect : {platform::Camera::kDefaultAspect, 1.5f}) {
      platform::Camera camera;
      camera.set_screen_size(static_cast<int>(width * kPixelsPerMillimetre),
                             static_cast<int>(height * kPixelsPerMillimetre));
      camera.set_aspect(aspect);
      const float millimetres =
          game::kTapTargetFloor * camera.pixels_per_unit() / kPixelsPerMillimetre;
      EXPECT_GE(millimetres, kSmallestFingerMillimetres)
          << shape.name << " at a layout aspect of " << aspect << ": " << millimetres << " mm";
    }
  }
}

}  // namespace
