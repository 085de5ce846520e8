// The renderer on a small fixture scene, drawn with SDL's software renderer:
// which picture ends up at which pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/engine_config.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/sdl/font_lookup.hpp"
#include "platform/render/sdl/software_canvas.hpp"
#include "platform/render/settled_sizes.hpp"
#include "support/fixtures.hpp"

namespace platform {
namespace {

// Channels are ints so that near() can subtract them without wrapping and describe() prints
// numbers, where a byte would stream as a character.
struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

constexpr Rgb kGround{0x40, 0x40, 0x40};
constexpr Rgb kRed{0xff, 0, 0};
constexpr Rgb kGreen{0, 0xff, 0};
constexpr Rgb kBlue{0, 0, 0xff};
constexpr Rgb kYellow{0xff, 0xff, 0};
constexpr Rgb kWhite{0xff, 0xff, 0xff};
/// White at half alpha over the ground.
constexpr Rgb kHalfWhite{0xa0, 0xa0, 0xa0};
/// The renderer's own fill of a slider without a "Fill" object.
constexpr Rgb kPlainFill{0x38, 0xc6, 0xd9};
/// Per channel, for blending and rasterising.
constexpr int kTolerance = 6;

// Each test gets its own engine with scene 0 loaded and a canvas on it. draw() copies the picture
// into frame_ and at() reads from that copy, so a test has to call draw() before at(), and again
// after anything that should change the picture.
class RendererTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_.load_scene_now(0);
    canvas_ = std::make_unique<SoftwareCanvas>(engine_);
    ASSERT_TRUE(canvas_->ok());
  }

  void draw() { frame_ = canvas_->draw(); }

  /// The colour drawn at a world point.
  Rgb at(Vec2 world) {
    // The camera turns the world point into screen coordinates and the casts drop the fraction to
    // pick a pixel. This fits only while the camera's screen and frame_ have the same size.
    const Vec3 screen = engine_.camera().world_to_screen({world.x, world.y, 0});
    const FrameImage::Pixel p = frame_.at(static_cast<int>(screen.x), static_cast<int>(screen.y));
    return {p.r, p.g, p.b};
  }

  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;
  Engine engine_{{.content_dir = test::fixture_dir("render_layers"),
                  .screen_width = kWidth,
                  .screen_height = kHeight},
                 {}};
  // Held by pointer so a test can swap in a canvas of another size on the same engine. Declared
  // after engine_, it is destroyed before the engine it was built on.
  std::unique_ptr<SoftwareCanvas> canvas_;
  FrameImage frame_;
};

// Each channel is compared on its own and the bound is inclusive: against kHalfWhite, whose
// channels are 160, values from 154 to 166 pass.
bool near(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
         std::abs(a.b - b.b) <= kTolerance;
}

std::string describe(Rgb c) {
  std::ostringstream text;
  text << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  return text.str();
}

struct Probe {
  const char* what;
  Vec2 world;
  Rgb expected;
};

TEST_F(RendererTest, EachPictureLandsWhereTheSceneGraphPutsIt) {
  // A row starting with "..." completes the row above it, usually by probing where the picture
  // would be if the rule did not hold. A turned bar, for example, must be seen at its new place
  // and be gone from its old one.
  const Probe probes[] = {
      {"higher order on top of a later object", {-4.75f, 2.5f}, kRed},
      {"the lower-order object where it is alone", {-4.2f, 2.5f}, kGreen},
      {"equal orders: the later object on top", {-2.25f, 2.5f}, kYellow},
      {"equal orders: the earlier object where it is alone", {-2.8f, 2.5f}, kBlue},
      {"alpha 0 draws nothing", {0, 2.5f}, kGround},
      {"an inactive object draws nothing", {1.5f, 2.5f}, kGround},
      {"half alpha blends with what is below", {3, 2.5f}, kHalfWhite},
      {"a missing picture draws nothing", {4.5f, 2.5f}, kGround},
      {"a tall bar turned 90 degrees lies flat", {-5.8f, 0}, kWhite},
      {"... and no longer reaches up", {-5, 0.8f}, kGround},
      {"a parent's scale moves and grows the child", {-1.1f, 0}, kBlue},
      {"... and the child is not at its unscaled place", {-2.2f, 0}, kGround},
      {"a negative x scale mirrors the picture", {0.25f, 0}, kBlue},
      {"... both halves", {0.75f, 0}, kRed},
      {"flip_x mirrors the picture", {1.75f, 0}, kBlue},
      {"pivot (0, 0) puts the object at the bottom left", {4.2f, 0.2f}, kRed},
      {"... so nothing lies below and left of it", {3.3f, -0.7f}, kGround},
      {"a parent's turn carries the child round", {5.5f, 0.6f}, kWhite},
      {"... away from its unturned place", {6.1f, 0}, kGround},
      {"the slider's Fill is shown up to the value", {-3.2f, -2.5f}, kRed},
      {"... and the frame beyond it", {-1.8f, -2.5f}, kWhite},
      {"a slider without Fill gets a plain fill", {0.4f, -2.5f}, kPlainFill},
      {"... up to the value", {1.6f, -2.5f}, kWhite},
      {"particles at their place", {4, -2.5f}, kWhite},
  };
  draw();
  // One drawn frame serves all the probes, and EXPECT rather than ASSERT lets a run report each
  // misplaced picture, not just the first.
  for (const Probe& probe : probes) {
    const Rgb seen = at(probe.world);
    EXPECT_TRUE(near(seen, probe.expected))
        << probe.what << ": at (" << probe.world.x << ", " << probe.world.y << ") saw "
        << describe(seen) << ", expected " << describe(probe.expected);
  }
}

TEST_F(RendererTest, NotInteractableButtonIsDimmed) {
  draw();
  const Rgb dimmed = at({-5, -2.5f});
  // Together the two bounds put red strictly between 84 and 215: darker than a plain white button,
  // yet clearly brighter than the ground, so a button that was not drawn at all fails too.
  EXPECT_LT(dimmed.r, kWhite.r - 40) << describe(dimmed);
  EXPECT_GT(dimmed.r, kGround.r + 20) << describe(dimmed);
}

TEST_F(RendererTest, MissingPictureIsLoggedOnceAndTheRestStillDraws) {
  draw();
  // The second draw meets the missing picture again; without it the count below could not tell
  // logging once from logging per frame.
  draw();
  const auto& lines = engine_.log().lines();
  const auto mentions = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("sprites/missing.svg") != std::string::npos;
  });
  EXPECT_EQ(mentions, 1);
  EXPECT_TRUE(near(at({-4.2f, 2.5f}), kGreen));
}

TEST_F(RendererTest, ACanvasOfAnotherShapeShowsTheSameViewAndMoreOfTheWorldAroundIt) {
  draw();
  // A copy, because the draws on the other canvases overwrite frame_.
  const FrameImage plain = frame_;
  const struct {
    const char* what;
    int width;
    int height;
    Vec2 beyond;  ///< a point of the world only this shape shows
    Rgb expected;
  } cases[] = {
      {"taller (4:3): more above and below", kWidth, kWidth * 3 / 4, {0, 4.3f}, kBlue},
      {"wider (19.5:9): more left and right", kHeight * 39 / 18, kHeight, {7.2f, 0}, kGreen},
  };
  for (const auto& c : cases) {
    // The new canvas is built before the assignment destroys the old one, so for a moment both
    // exist on the same engine.
    canvas_ = std::make_unique<SoftwareCanvas>(engine_, c.width, c.height);
    ASSERT_TRUE(canvas_->ok()) << c.what;
    draw();
    // These stop the test on a mismatch, since the loops below index the frame by the expected
    // size.
    ASSERT_EQ(frame_.width, c.width) << c.what;
    ASSERT_EQ(frame_.height, c.height) << c.what;
    // At the same scale, the 16:9 picture lies unchanged in the middle.
    const int left = (c.width - kWidth) / 2;
    // The 1280 x 960 canvas has margins of 0 at the left and 120 at the top; the 1560 x 720 one
    // has 140 and 0.
    const int top = (c.height - kHeight) / 2;
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const FrameImage::Pixel a = frame_.at(left + x, top + y);
        const FrameImage::Pixel b = plain.at(x, y);
        // Adds 1 for a pixel that differs in any colour channel. No tolerance applies here: the
        // middle has to match exactly.
        differing += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    }
    EXPECT_EQ(differing, 0) << c.what << ": the 16:9 picture differs from the plain canvas";
    const Rgb seen = at(c.beyond);
    EXPECT_TRUE(near(seen, c.expected)) << c.what << ": saw " << describe(seen);
  }
}

TEST_F(RendererTest, LeftAlignedTextStartsAtItsObject) {
  if (!find_font(font_candidates(true))) GTEST_SKIP() << "no DejaVu font installed";
  draw();
  // "MM" one unit high, left-aligned at x -6: dark pixels to the right, none to the left.
  const auto dark_in = [this](float from_x, float to_x) {
    int dark = 0;
    // A pixel is 0.01 units wide at this size, so the scan samples every second column and every
    // fifth row, enough to hit the strokes of the letters.
    for (float x = from_x; x < to_x; x += 0.02f) {
      for (float y = -1.6f; y < -1.0f; y += 0.05f) {
        // Dark means red below 32, half the ground's 64, so bare ground and lightly blended glyph
        // edges do not count.
        if (at({x, y}).r < kGround.r / 2) ++dark;
      }
    }
    return dark;
  };
  EXPECT_GT(dark_in(-6.0f, -4.8f), 20);
  // The scan ends 0.05 units, about five pixels, short of the object, leaving room for softened
  // edges at the start of the line.
  EXPECT_EQ(dark_in(-6.4f, -6.05f), 0);
}

// A text whose size changes every frame (a score that pops) is drawn from a
// line made at a quantised size and scaled: at every frame it covers what it
// covers once its size has held and the line is made at that size.
TEST_F(RendererTest, AGrowingTextCoversWhatItCoversOnceItsSizeHolds) {
  if (!find_font(font_candidates(true))) GTEST_SKIP() << "no DejaVu font installed";
  GameObject* label = engine_.find("Label");
  ASSERT_NE(label, nullptr);
  // The right edge of the dark pixels of "MM", left-aligned at x -6.
  const auto right_edge = [this] {
    // Starts at the left end of the scan, so a frame without dark pixels yields -6.4 and fails the
    // last check instead of passing as two equal edges.
    float edge = -6.4f;
    for (float x = -6.4f; x < -3.0f; x += 0.01f) {
      for (float y = -2.0f; y < -0.6f; y += 0.02f) {
        if (at({x, y}).r < kGround.r / 2) edge = std::max(edge, x);
      }
    }
    return edge;
  };
  constexpr double kFrame = 1.0 / 60;
  constexpr float kGrowth = 1.03f;
  constexpr int kGrowingFrames = 5;
  float scale = 1;
  for (int frame = 0; frame < kGrowingFrames; ++frame) {
    // Growth compounds: after five frames the scale is 1.03 to the fifth, about 1.16, and no two
    // of these frames share a size.
    scale *= kGrowth;
    label->set_local_scale({scale, scale, 1});
    engine_.step(kFrame, kFrame);
    draw();
  }
  const float while_growing = right_edge();
  // The scale is left alone from here on. The loop runs kSettleFrames + 1 times, so the size has
  // held long enough even without counting the last growing frame.
  for (int frame = 0; frame <= SettledSizes::kSettleFrames; ++frame) {
    engine_.step(kFrame, kFrame);
    draw();
  }
  const float once_held = right_edge();
  constexpr float kPixelInUnits = 12.8f / kWidth;
  // Two pixels, 0.02 units, are allowed between the scaled line and the one made at the final
  // size.
  EXPECT_NEAR(while_growing, once_held, 2 * kPixelInUnits);
  EXPECT_GT(once_held, -6.0f + 1.0f) << "the text grew";
}

}  // namespace
}  // namespace platform
