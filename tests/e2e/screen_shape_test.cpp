// Every screen shape a phone, tablet or monitor has, for the menu, the level
// selection, the loading screen and a level, as headless screenshots: the
// scene's layout region whole and at one scale across and up, more of the
// garden around it to the edges, and the corner controls in the corners.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/screenshot_frame.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using test::Pixel;
using test::Vec2;

constexpr int kMenuScene = 0;
constexpr int kSelectionScene = 1;
constexpr int kLoadingScene = 2;
constexpr int kLevel1Scene = 3;
/// The level selection and the loading screen lay themselves out in 3:2.
constexpr float kThreeByTwo = 1.5f;
/// Late enough for every fly-in of the menu to have settled.
constexpr double kShotSeconds = 3.0;
/// The band of the layout region compared with a shot of its own shape: it
/// leaves out the rows of the corner controls, which move with the corners
/// (the menu's top ones sit below the banner's strip, their centres at 2.15).
constexpr float kBandTop = 1.5f;
constexpr float kBandBottom = -2.4f;
/// Pixels of the band that may differ by more than rasterising noise.
constexpr double kDifferingShare = 0.002;
constexpr int kNoise = 24;
/// The round buttons' dark rim, and how near a pixel must be to count as it.
constexpr Pixel kRim{0x2c, 0x6a, 0xa8, 255};
constexpr int kRimNear = 60;
/// A round button's picture is its circle and, below it, a shadow 6/120 of
/// its height deeper: its height over its width.
constexpr double kRoundButtonShape = (2 * 54.8 + 4.2 + 6) / (2 * 54.8 + 4.2);
constexpr double kShapeTolerance = 0.04;

struct Shape {
  const char* name;
  int width;
  int height;
};

/// Sizes whose scale puts the layout region on whole pixels, for both layouts.
const Shape kShapes[] = {
    {"16x9", 1280, 720},  {"19_5x9", 2340, 1080}, {"20x9", 2400, 1080}, {"21x9", 2520, 1080},
    {"16x10", 1280, 800}, {"4x3", 1728, 1296},    {"1x1", 1152, 1152},
};

struct SceneCase {
  const char* name;
  int scene;
  float aspect;
  std::vector<std::string> corner_controls;
  const char* round_button;  ///< a round picture to measure, or none
};

const SceneCase kScenes[] = {
    {"Menu",
     kMenuScene,
     platform::Camera::kDefaultAspect,
     {"SoundToggle", "PrivacyPolicies", "GrownUpsButton"},
     "SoundToggle"},
    {"Selection", kSelectionScene, kThreeByTwo, {"BackButton"}, "BackButton"},
    {"Loading", kLoadingScene, kThreeByTwo, {}, nullptr},
    {"Level1",
     kLevel1Scene,
     platform::Camera::kDefaultAspect,
     {"ClockPanel", "ScorePanel", "SoundToggle", "Hint"},
     "SoundToggle"},
};

struct Shot {
  platform::FrameImage image;
  nlohmann::json dump;
  platform::Camera camera;

  [[nodiscard]] Vec2 position(const std::string& name) const {
    for (const auto& o : dump["objects"]) {
      if (o["name"] == name) return {o["position"][0].get<float>(), o["position"][1].get<float>()};
    }
    ADD_FAILURE() << "no " << name << " in the dump";
    return {};
  }
  [[nodiscard]] Vec2 pixel(Vec2 world) const {
    const platform::Vec3 s = camera.world_to_screen({world.x, world.y, 0});
    return {s.x, s.y};
  }
};

Shot shoot(const fs::path& folder, int scene, float aspect, int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  const std::string tag = std::to_string(scene) + "_" + size;
  const fs::path png = folder / (tag + ".png");
  const fs::path dump = folder / (tag + ".json");
  // The simulated banner is drawn across the top of the screen, not in the
  // world; without one (no fill) the shots show the world alone.
  const auto run = test::run_program(
      {"--headless", "--scene", std::to_string(scene), "--size", size, "--seconds",
       std::to_string(kShotSeconds), "--screenshot", png.string(), "--screenshot-at",
       std::to_string(kShotSeconds), "--dump", dump.string(), "--ad-network", "no-fill"},
      folder / (tag + ".stderr"));
  EXPECT_EQ(run.exit_code, 0) << tag << ": " << run.error_output;
  Shot shot;
  shot.camera.set_screen_size(width, height);
  shot.camera.set_aspect(aspect);
  if (auto image = platform::load_image(png)) shot.image = std::move(*image);
  shot.dump = nlohmann::json::parse(std::ifstream(dump), nullptr, false);
  return shot;
}

/// The width and height in pixels of the rim-coloured pixels around a point.
Vec2 rim_extent(const Shot& shot, Vec2 centre, float reach_pixels) {
  int left = shot.image.width;
  int right = -1;
  int top = shot.image.height;
  int bottom = -1;
  const Vec2 c = shot.pixel(centre);
  for (int y = static_cast<int>(c.y - reach_pixels); y <= static_cast<int>(c.y + reach_pixels);
       ++y) {
    for (int x = static_cast<int>(c.x - reach_pixels); x <= static_cast<int>(c.x + reach_pixels);
         ++x) {
      if (x < 0 || y < 0 || x >= shot.image.width || y >= shot.image.height) continue;
      if (test::distance(shot.image.at(x, y), kRim) > kRimNear) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return {static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
}

class ScreenShapeTest : public testing::TestWithParam<Shape> {
 protected:
  test::ScratchFolder scratch_;
};

TEST_P(ScreenShapeTest, EachSceneFillsTheScreenUnstretchedWithItsControlsInTheCorners) {
  const Shape& shape = GetParam();
  for (const SceneCase& s : kScenes) {
    SCOPED_TRACE(std::string(s.name) + " at " + shape.name);
    const Shot shot = shoot(scratch_.path(), s.scene, s.aspect, shape.width, shape.height);
    ASSERT_EQ(shot.image.width, shape.width);
    ASSERT_EQ(shot.image.height, shape.height);
    const platform::Camera& camera = shot.camera;

    // No pixel left to the clear colour: the backdrop reaches every edge.
    int black = 0;
    for (int y = 0; y < shape.height; ++y) {
      for (int x = 0; x < shape.width; ++x) {
        const Pixel p = shot.image.at(x, y);
        black += p.r == 0 && p.g == 0 && p.b == 0;
      }
    }
    EXPECT_EQ(black, 0) << "pixels of the clear colour: the backdrop does not reach the edges";

    // The layout region, as a screen of its own shape at this scale shows it.
    const float ppu = camera.pixels_per_unit();
    const int own_width = static_cast<int>(std::lround(2 * camera.layout_half_width() * ppu));
    const int own_height = static_cast<int>(std::lround(2 * platform::Camera::kHalfHeight * ppu));
    const Shot own = shoot(scratch_.path(), s.scene, s.aspect, own_width, own_height);
    const Vec2 from = shot.pixel({-camera.layout_half_width(), kBandTop});
    const Vec2 to = shot.pixel({camera.layout_half_width(), kBandBottom});
    const Vec2 own_from = own.pixel({-camera.layout_half_width(), kBandTop});
    const auto whole = [](float pixel) { return static_cast<int>(std::lround(pixel)); };
    int differing = 0;
    int compared = 0;
    for (int y = whole(from.y); y < whole(to.y); ++y) {
      for (int x = whole(from.x); x < whole(to.x); ++x) {
        const int ox = x - whole(from.x) + whole(own_from.x);
        const int oy = y - whole(from.y) + whole(own_from.y);
        if (ox < 0 || oy < 0 || ox >= own.image.width || oy >= own.image.height) continue;
        ++compared;
        differing += test::distance(shot.image.at(x, y), own.image.at(ox, oy)) > kNoise;
      }
    }
    ASSERT_GT(compared, 0);
    EXPECT_LE(differing, kDifferingShare * compared)
        << "the layout region is not the picture a screen of its own shape shows";

    // Corner controls: as far from the screen's corner as from the layout's,
    // and wholly on the screen.
    for (const std::string& name : s.corner_controls) {
      const Vec2 laid_out = own.position(name);
      const Vec2 at = shot.position(name);
      const Vec2 sign{laid_out.x < 0 ? -1.0f : 1.0f, laid_out.y < 0 ? -1.0f : 1.0f};
      EXPECT_NEAR(sign.x * camera.half_width() - at.x,
                  sign.x * camera.layout_half_width() - laid_out.x, 1e-3f)
          << name << " across";
      EXPECT_NEAR(sign.y * camera.half_height() - at.y,
                  sign.y * platform::Camera::kHalfHeight - laid_out.y, 1e-3f)
          << name << " up";
      EXPECT_TRUE(camera.in_view(at)) << name;
    }

    // A round button stays round.
    if (s.round_button != nullptr) {
      const Vec2 extent = rim_extent(shot, shot.position(s.round_button), ppu);
      ASSERT_GT(extent.x, 0) << "no rim found around " << s.round_button;
      EXPECT_NEAR(extent.y / extent.x, kRoundButtonShape, kShapeTolerance)
          << s.round_button << " is " << extent.x << " wide and " << extent.y << " high";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest, testing::ValuesIn(kShapes),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
