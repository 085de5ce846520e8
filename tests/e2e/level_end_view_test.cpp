// Every level played through by the built-in player, in process, and looked at
// as a child sees it: at the start, in the middle (the pool just pumped out)
// and at the end, on a tall phone (19.5:9) and on a tablet (4:3); the frames go
// into two contact sheets (artifacts/level_sheet_phone.png and
// level_sheet_tablet.png, or under $POOL_ARTIFACTS) for a person to look
// through. Once the end has settled, nothing the game brought in (the Next
// button, the cheer) hides more than a quarter of a thing the child put back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/level_scene_table.hpp"
#include "game/autoplay/autoplayer.hpp"
#include "game/levels/level_controller.hpp"
#include "game/levels/level_names.hpp"
#include "game/levels/level_table.hpp"
#include "platform/core/object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/sdl/frame_image.hpp"
#include "platform/render/sdl/software_canvas.hpp"
#include "platform/render/sprite.hpp"
#include "support/contact_sheet.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::FrameImage;
using platform::GameObject;

constexpr double kLongestLevelSeconds = 120;
constexpr double kStartSeconds = 1.5;
/// After completion: the cheer in full swing, then everything come to rest.
constexpr double kCheerSeconds = 0.7;
constexpr double kSettleSeconds = 3;
/// The most of a put-back thing that may be hidden at the end.
constexpr double kMostHidden = 0.25;
/// Drawn above everything, to see a picture whole.
constexpr int kOnTop = 100000;

/// A screen shape and its sheet: the canvas and the thumbnail keep its shape.
struct Shape {
  const char* sheet;
  int width;
  int height;
};
constexpr Shape kShapes[] = {{"level_sheet_phone.png", 1170, 540},
                             {"level_sheet_tablet.png", 720, 540}};
constexpr int kThumbHeight = 180;

std::filesystem::path artifact_folder() {
  if (const char* folder = std::getenv("POOL_ARTIFACTS")) return folder;
  return "artifacts";
}

bool differs(FrameImage::Pixel a, FrameImage::Pixel b) {
  return a.r != b.r || a.g != b.g || a.b != b.b;
}

/// The share of the object's own picture that something drawn after it hides:
/// of the pixels where it shows when drawn on top, those where the frame as it
/// is shows something else.
double hidden_share(platform::SoftwareCanvas& canvas, GameObject& object) {
  auto& sprite = object.get<platform::Sprite>();
  const FrameImage as_is = canvas.draw();
  const int order = sprite.sorting_order;
  sprite.sorting_order = kOnTop;
  const FrameImage on_top = canvas.draw();
  sprite.sorting_order = order;
  object.set_active(false);
  const FrameImage without = canvas.draw();
  object.set_active(true);
  std::size_t own = 0;
  std::size_t hidden = 0;
  for (std::size_t i = 0; i < on_top.pixels.size(); ++i) {
    if (!differs(on_top.pixels[i], without.pixels[i])) continue;
    ++own;
    if (differs(on_top.pixels[i], as_is.pixels[i])) ++hidden;
  }
  return own == 0 ? 1.0 : static_cast<double>(hidden) / static_cast<double>(own);
}

TEST(LevelEndView, PutBackThingsStayInSightAndEveryLevelGoesOnTheContactSheets) {
  std::vector<test::ContactSheet> sheets;
  for (const Shape& shape : kShapes) {
    sheets.emplace_back(kThumbHeight * shape.width / shape.height, kThumbHeight);
  }
  for (const test::LevelScene& lv : test::kLevelScenes) {
    SCOPED_TRACE("level " + std::to_string(lv.level));
    const game::LevelData& data = game::level_data(lv.level);
    test::GameHarness game({.scene = lv.level + 2});
    game::Autoplayer player;
    platform::Engine& engine = game.engine();
    std::vector<std::vector<FrameImage>> rows(std::size(kShapes));
    // Each shape as a screen of that shape shows the game: the largest view of
    // the camera's shape inside it, between bars.
    const auto picture = [&] {
      platform::Camera& camera = engine.camera();
      const int width = camera.screen_width();
      const int height = camera.screen_height();
      for (std::size_t i = 0; i < std::size(kShapes); ++i) {
        const platform::Viewport view =
            platform::letterbox(kShapes[i].width, kShapes[i].height, camera.aspect());
        camera.set_screen_size(view.width, view.height);
        platform::SoftwareCanvas canvas(engine, kShapes[i].width, kShapes[i].height);
        ASSERT_TRUE(canvas.ok()) << canvas.error();
        rows[i].push_back(canvas.draw());
      }
      camera.set_screen_size(width, height);
    };
    auto& controller = *game.behaviour<game::LevelController>(data.scene.controller);
    bool started = false;
    bool pumped = false;
    bool cheered = false;
    double completed_at = -1;
    double t = 0;
    for (; t < kLongestLevelSeconds; t += game.dt()) {
      if (controller.mb) player.before_frame(engine);
      game.step();
      if (!started && t >= kStartSeconds) {
        started = true;
        picture();
      }
      if (!pumped && game.object(data.scene.pool_water).local_scale().x <= 0) {
        pumped = true;
        picture();
      }
      if (completed_at < 0 && !controller.mb) completed_at = t;
      if (completed_at < 0) continue;
      if (!cheered && t - completed_at >= kCheerSeconds) {
        cheered = true;
        picture();
      }
      if (t - completed_at >= kSettleSeconds) break;
    }
    ASSERT_GE(completed_at, 0) << "not complete after " << kLongestLevelSeconds << " s";
    picture();
    for (std::size_t i = 0; i < sheets.size(); ++i) {
      sheets[i].add_row("level " + std::to_string(lv.level), rows[i]);
    }

    // The last level ends on its own end card, which rightly covers the garden.
    if (!data.end.unlocks) continue;
    platform::SoftwareCanvas canvas(engine);
    for (int k = 1; k <= data.scene.replace_count; ++k) {
      const std::string place = game::names::numbered(data.scene.replace_prefix, k) + "a";
      EXPECT_LE(hidden_share(canvas, game.object(place)), kMostHidden) << place;
    }
  }
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const std::filesystem::path file = artifact_folder() / kShapes[i].sheet;
    std::string error;
    EXPECT_TRUE(sheets[i].save(file, error)) << file << ": " << error;
    RecordProperty(kShapes[i].sheet, std::filesystem::absolute(file).string());
  }
}

}  // namespace
