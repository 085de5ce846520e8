// Screenshots of level 1 rendered headless by the program itself, read back
// and sampled where the scene's objects are.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/frontend/program_run.hpp"
#include "platform/prefs/scratch_folder.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/frame_image.hpp"

namespace {

namespace fs = std::filesystem;
using platform::FrameImage;
using platform::Vec2;

constexpr int kLevel1Scene = 3;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
/// Long after the bin's entry tween (0.7 s) has settled.
constexpr double kBinInSeconds = 2.0;

/// One frame of level 1: the picture and the world positions of the objects.
struct Frame {
  FrameImage image;
  nlohmann::json dump;
  platform::Camera camera;

  [[nodiscard]] std::optional<Vec2> position(const std::string& name) const {
    for (const auto& o : dump["objects"]) {
      if (o["name"] == name)
        return Vec2{o["position"][0].get<float>(), o["position"][1].get<float>()};
    }
    return std::nullopt;
  }
  [[nodiscard]] FrameImage::Pixel at(Vec2 world) const {
    const platform::Vec3 s = camera.world_to_screen({world.x, world.y, 0});
    return image.at(static_cast<int>(s.x), static_cast<int>(s.y));
  }
};

/// Turquoise: clearly more green and blue than red, as the pool water is.
bool water_coloured(FrameImage::Pixel p) {
  constexpr int kMargin = 50;
  return p.g > p.r + kMargin && p.b > p.r + kMargin;
}

/// The bin's leaf green: clearly more green than red or blue.
bool green_coloured(FrameImage::Pixel p) {
  constexpr int kMargin = 30;
  return p.g > p.r + kMargin && p.g > p.b + kMargin;
}

int distance(FrameImage::Pixel a, FrameImage::Pixel b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class LevelScreenshotTest : public testing::Test {
 protected:
  /// Runs level 1 headless for `seconds` and takes that frame's picture and dump.
  Frame frame_at(double seconds) {
    const std::string tag = std::to_string(std::lround(seconds * 1000));
    const fs::path png = scratch_.path() / ("level1-" + tag + ".png");
    const fs::path dump = scratch_.path() / ("level1-" + tag + ".json");
    const auto run =
        test::run_program({"--headless", "--scene", std::to_string(kLevel1Scene), "--seconds",
                           std::to_string(seconds), "--screenshot", png.string(), "--screenshot-at",
                           std::to_string(seconds), "--dump", dump.string(), "--size",
                           std::to_string(kWidth) + "x" + std::to_string(kHeight)},
                          scratch_.path() / "stderr.txt");
    EXPECT_EQ(run.exit_code, 0) << run.error_output;
    Frame frame;
    frame.camera.set_screen_size(kWidth, kHeight);
    auto image = platform::load_image(png);
    if (!image) {
      ADD_FAILURE() << "no screenshot at " << seconds << " s: " << run.error_output;
      return frame;
    }
    frame.image = std::move(*image);
    frame.dump = nlohmann::json::parse(std::ifstream(dump), nullptr, false);
    return frame;
  }

  platform::test_support::ScratchFolder scratch_;
};

TEST_F(LevelScreenshotTest, TheScreenshotHasTheViewSize) {
  const Frame start = frame_at(0);
  EXPECT_EQ(start.image.width, kWidth);
  EXPECT_EQ(start.image.height, kHeight);
}

TEST_F(LevelScreenshotTest, ThePoolWaterIsWaterColoured) {
  const Frame start = frame_at(0);
  const auto water = start.position("waterL");
  ASSERT_TRUE(water) << "scene 3 has no waterL";
  // A grid over the middle of the water; a few points may fall on leaves.
  int watery = 0;
  int points = 0;
  for (float dx = -2.5f; dx <= 2.5f; dx += 0.5f) {
    for (float dy = -1.2f; dy <= 1.2f; dy += 0.4f) {
      ++points;
      if (water_coloured(start.at({water->x + dx, water->y + dy}))) ++watery;
    }
  }
  EXPECT_GE(watery * 10, points * 8) << watery << " of " << points << " points look like water";
}

TEST_F(LevelScreenshotTest, TheBinStandsInFrontOfThePatioOnceItHasMovedIn) {
  const Frame start = frame_at(0);
  const Frame later = frame_at(kBinInSeconds);
  const auto bin = later.position("Basket");
  ASSERT_TRUE(bin) << "scene 3 has no Basket";
  // A grid over the middle of the bin: at the start it shows what lies behind
  // the bin's place, later the green bin itself.
  int changed = 0;
  int green = 0;
  int points = 0;
  for (float dx = -0.4f; dx <= 0.4f; dx += 0.2f) {
    for (float dy = -0.5f; dy <= 0.5f; dy += 0.25f) {
      const Vec2 at{bin->x + dx, bin->y + dy};
      ++points;
      if (distance(start.at(at), later.at(at)) > 100) ++changed;
      if (green_coloured(later.at(at))) ++green;
    }
  }
  EXPECT_GE(changed * 10, points * 8) << changed << " of " << points << " points changed";
  EXPECT_GE(green * 2, points) << green << " of " << points << " points are green";
}

TEST_F(LevelScreenshotTest, AScreenshotNotWrittenFailsTheRun) {
  const struct {
    const char* what;
    fs::path file;
    const char* seconds;
  } cases[] = {
      {"the run ends before the screenshot's moment", scratch_.path() / "late.png", "0.5"},
      {"the file cannot be written", scratch_.path() / "no-such-folder" / "shot.png", "1"},
  };
  const fs::path log = scratch_.path() / "run.log";
  for (const auto& c : cases) {
    const auto run = test::run_program(
        {"--headless", "--scene", std::to_string(kLevel1Scene), "--seconds", c.seconds,
         "--screenshot", c.file.string(), "--screenshot-at", "1", "--log", log.string()},
        scratch_.path() / "stderr.txt");
    EXPECT_NE(run.exit_code, 0) << c.what;
    EXPECT_FALSE(fs::exists(c.file)) << c.what;
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Screenshot: "), std::string::npos) << c.what << "\n" << text;
  }
}

}  // namespace
