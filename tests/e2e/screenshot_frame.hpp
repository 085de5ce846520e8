#pragma once
// One moment of a run of the program, headless: the screenshot it wrote and
// the state dump of the same frame, with the colour tests that the
// screenshot checks sample the picture with.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/camera.hpp"
#include "platform/render/sdl/frame_image.hpp"
#include "support/program_run.hpp"

namespace test {

using platform::FrameImage;
using platform::Vec2;
using Pixel = FrameImage::Pixel;

inline constexpr int kShotWidth = 1280;
inline constexpr int kShotHeight = 720;

/// The picture of one frame and the world state of the objects in it.
struct Frame {
  FrameImage image;
  nlohmann::json dump;
  platform::Camera camera;

  [[nodiscard]] const nlohmann::json* object(const std::string& name) const {
    if (!dump.contains("objects")) return nullptr;
    for (const auto& o : dump["objects"]) {
      if (o["name"] == name) return &o;
    }
    return nullptr;
  }
  [[nodiscard]] std::optional<Vec2> position(const std::string& name) const {
    const auto* o = object(name);
    if (o == nullptr) return std::nullopt;
    return Vec2{(*o)["position"][0].get<float>(), (*o)["position"][1].get<float>()};
  }
  /// The alpha of the object's sprite colour.
  [[nodiscard]] std::optional<float> alpha(const std::string& name) const {
    const auto* o = object(name);
    if (o == nullptr || !o->contains("sprite") || (*o)["sprite"].is_null()) return std::nullopt;
    return (*o)["sprite"]["color"][3].get<float>();
  }
  [[nodiscard]] std::optional<float> scale_x(const std::string& name) const {
    const auto* o = object(name);
    if (o == nullptr) return std::nullopt;
    return (*o)["scale"][0].get<float>();
  }
  [[nodiscard]] int scene() const { return dump.value("scene", -1); }
  [[nodiscard]] int score() const {
    return dump.contains("state") ? dump["state"]["GameManager"]["ScoreCounter"].get<int>() : -1;
  }
  [[nodiscard]] Pixel at(Vec2 world) const {
    const platform::Vec3 s = camera.world_to_screen({world.x, world.y, 0});
    return image.at(static_cast<int>(s.x), static_cast<int>(s.y));
  }
};

/// Runs the program headless on `scene` for `seconds` with `extra` arguments
/// and takes the picture and the dump of its last frame; files go to `folder`
/// under names made of `tag`.
inline Frame capture(const std::filesystem::path& folder, const std::string& tag, int scene,
                     double seconds, const std::vector<std::string>& extra = {}) {
  const std::filesystem::path png = folder / (tag + ".png");
  const std::filesystem::path dump = folder / (tag + ".json");
  std::vector<std::string> arguments{
      "--headless",
      "--scene",
      std::to_string(scene),
      "--seconds",
      std::to_string(seconds),
      "--screenshot",
      png.string(),
      "--screenshot-at",
      std::to_string(seconds),
      "--dump",
      dump.string(),
      "--size",
      std::to_string(kShotWidth) + "x" + std::to_string(kShotHeight)};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  const auto run = run_program(arguments, folder / (tag + ".stderr"));
  EXPECT_EQ(run.exit_code, 0) << tag << ": " << run.error_output;
  Frame frame;
  frame.camera.set_screen_size(kShotWidth, kShotHeight);
  auto image = platform::load_image(png);
  if (!image) {
    ADD_FAILURE() << tag << ": no screenshot at " << seconds << " s: " << run.error_output;
    return frame;
  }
  frame.image = std::move(*image);
  frame.dump = nlohmann::json::parse(std::ifstream(dump), nullptr, false);
  return frame;
}

/// A 5 x 5 grid of points over the rectangle centre ± half, edges included.
inline std::vector<Vec2> grid_over(Vec2 centre, Vec2 half) {
  constexpr int kSteps = 4;
  std::vector<Vec2> points;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      points.push_back({centre.x - half.x + 2 * half.x * static_cast<float>(i) / kSteps,
                        centre.y - half.y + 2 * half.y * static_cast<float>(j) / kSteps});
    }
  }
  return points;
}

/// The share (0 to 1) of `points` for which `test` holds.
inline double share_of(const std::vector<Vec2>& points, const std::function<bool(Vec2)>& test) {
  int hits = 0;
  for (const Vec2& p : points) {
    if (test(p)) ++hits;
  }
  return points.empty() ? 0 : static_cast<double>(hits) / static_cast<double>(points.size());
}

inline int distance(Pixel a, Pixel b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// Two frames show something else at a point: more than a shading apart.
inline bool differs(Pixel a, Pixel b) {
  constexpr int kChange = 60;
  return distance(a, b) > kChange;
}

/// Turquoise: clearly more green and blue than red, as the pool water is.
inline bool water_coloured(Pixel p) {
  constexpr int kMargin = 50;
  return p.g > p.r + kMargin && p.b > p.r + kMargin;
}

/// Leaf green, as the bin and the "Next" button are: clearly more green than red or blue.
inline bool green_coloured(Pixel p) {
  constexpr int kMargin = 30;
  return p.g > p.r + kMargin && p.g > p.b + kMargin;
}

/// Sky blue, as the home button is: clearly more blue than green, unlike the turquoise water.
inline bool blue_coloured(Pixel p) {
  constexpr int kOverRed = 60;
  constexpr int kOverGreen = 40;
  return p.b > p.r + kOverRed && p.b > p.g + kOverGreen;
}

/// Orange, as the rating button is: clearly more red than green, and green than blue.
inline bool orange_coloured(Pixel p) {
  constexpr int kOverBlue = 80;
  constexpr int kOverGreen = 40;
  return p.r > p.b + kOverBlue && p.r > p.g + kOverGreen;
}

/// Mud brown: clearly more red than blue, and too dark in green for the sand-coloured patio.
inline bool mud_coloured(Pixel p) {
  constexpr int kWarmth = 40;
  constexpr int kMaxGreen = 160;
  return p.r > p.b + kWarmth && p.g < kMaxGreen;
}

/// The patio's light sand: bright and warm, unlike the grey-blue of a puddle.
inline bool patio_coloured(Pixel p) {
  constexpr int kMinBright = 200;
  constexpr int kWarmth = 20;
  return p.r > kMinBright && p.g > kMinBright - kWarmth && p.r > p.b + kWarmth;
}

}  // namespace test
