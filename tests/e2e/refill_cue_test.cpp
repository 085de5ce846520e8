// The refill step as a child meets it, in every level: the built-in player
// plays up to the moment the hose waits for its first tap; from there the
// test is the child. The guidance arrow's point must lie on the hose's drawn
// picture (the sprinkler head), a tap at that point must start the water, and
// once the pool is full the tap that stops it must be asked for: the arrow back
// on the head, the head's ring shown and pulsing, its chime played.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/level_scene_table.hpp"
#include "game/autoplay/autoplayer.hpp"
#include "game/controller/level_controller.hpp"
#include "game/controller/level_names.hpp"
#include "game/level_data/level_table.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sdl/frame_image.hpp"
#include "platform/render/sdl/software_canvas.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/buttons.hpp"
#include "support/game_harness.hpp"

namespace {

namespace names = game::names;
using platform::DrawItem;
using platform::GameObject;
using platform::Vec2;

/// Long enough for the built-in player to reach the refill in any level.
constexpr double kToRefillSeconds = 100;
/// From the first tap until the pool is full again, with room to spare.
constexpr double kRefillSeconds = 6;
constexpr const char* kCue = "PipeTapCue";

/// Where a sprite is drawn this frame, in view pixels; none if it is not drawn.
struct DrawnRect {
  float left, top, right, bottom;
  [[nodiscard]] bool contains(Vec2 p) const {
    return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
  }
};

std::optional<DrawnRect> drawn_rect(platform::Engine& engine, const GameObject& object) {
  for (const DrawItem& item : platform::build_draw_list(engine)) {
    if (item.object != object.id() || item.kind != DrawItem::Kind::Image) continue;
    const float left = item.anchor.x - item.pivot.x * item.width;
    const float top = item.anchor.y - item.pivot.y * item.height;
    return DrawnRect{left, top, left + item.width, top + item.height};
  }
  return std::nullopt;
}

bool tap_enabled(test::GameHarness& game, std::string_view name) {
  const auto* tap = game.object(name).find<platform::TapButton>();
  return tap != nullptr && tap->enabled();
}

class RefillCueTest : public testing::TestWithParam<test::LevelScene> {
 protected:
  RefillCueTest() : game_({.scene = GetParam().level + 2}) {}

  /// The built-in player plays until the hose first waits for a tap.
  bool play_to_refill() {
    for (double t = 0; t < kToRefillSeconds; t += game_.dt()) {
      if (tap_enabled(game_, names::kPipe)) return true;
      player_.before_frame(game_.engine());
      game_.step();
    }
    return false;
  }

  /// The arrow's point (the middle of its picture's lower edge), in view pixels.
  Vec2 arrow_point() {
    const std::optional<DrawnRect> arrow = drawn_rect(game_.engine(), game_.object(names::kArrow));
    if (!arrow) return {-1, -1};
    return {(arrow->left + arrow->right) / 2, arrow->bottom};
  }

  /// Checks that the arrow points at the hose's picture: the point lies in
  /// the hose's drawn rectangle, and the hose's own pixels are there (the
  /// frame drawn without the arrow changes there when the hose is taken away).
  void expect_arrow_on_hose(const char* when) {
    SCOPED_TRACE(when);
    platform::Engine& engine = game_.engine();
    GameObject& arrow = game_.object(names::kArrow);
    GameObject& hose = game_.object(names::kPipe);
    ASSERT_GT(arrow.get<platform::Sprite>().color.a, 0) << "the arrow is hidden";
    const Vec2 point = arrow_point();
    const std::optional<DrawnRect> hose_rect = drawn_rect(engine, hose);
    ASSERT_TRUE(hose_rect.has_value());
    EXPECT_TRUE(hose_rect->contains(point))
        << "arrow point " << point.x << ", " << point.y << " outside the hose's picture "
        << hose_rect->left << ".." << hose_rect->right << " x " << hose_rect->top << ".."
        << hose_rect->bottom;
    platform::SoftwareCanvas canvas(engine);
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    arrow.set_active(false);
    const platform::FrameImage with_hose = canvas.draw();
    hose.set_active(false);
    const platform::FrameImage without_hose = canvas.draw();
    hose.set_active(true);
    arrow.set_active(true);
    const auto at = [&](const platform::FrameImage& f) {
      return f.pixels.at(static_cast<std::size_t>(point.y) * f.width +
                         static_cast<std::size_t>(point.x));
    };
    const platform::FrameImage::Pixel a = at(with_hose);
    const platform::FrameImage::Pixel b = at(without_hose);
    EXPECT_TRUE(a.r != b.r || a.g != b.g || a.b != b.b) << "no hose drawn under the arrow's point";
  }

  /// A finger's tap at a point of the view.
  void tap_at(Vec2 pixels) {
    const platform::Vec3 w = game_.engine().camera().screen_to_world({pixels.x, pixels.y, 0});
    game_.press({w.x, w.y});
    game_.step();
    game_.release({w.x, w.y});
    game_.step();
  }

  [[nodiscard]] bool water_running() {
    return game_.object(names::kWaterParticles).get<platform::ParticleSystem>().is_emitting();
  }

  [[nodiscard]] float cue_alpha() { return game_.object(kCue).get<platform::Sprite>().color.a; }

  test::GameHarness game_;
  game::Autoplayer player_;
};

TEST_P(RefillCueTest, TheArrowPointsAtTheHoseAndTheStoppingTapIsAskedFor) {
  ASSERT_TRUE(play_to_refill()) << "the hose never waited for a tap";
  game_.step(2);  // the arrow is placed and drawn
  expect_arrow_on_hose("first tap");
  EXPECT_EQ(cue_alpha(), 0) << "the ring is only for the tap that stops the water";

  tap_at(arrow_point());
  ASSERT_TRUE(water_running()) << "a tap where the arrow points did not start the water";
  ASSERT_TRUE(game_.run_until([&] { return tap_enabled(game_, names::kPipe); }, kRefillSeconds));
  game_.step(2);

  // Full: the water still runs until the child stops it, and that tap is cued.
  EXPECT_TRUE(water_running());
  expect_arrow_on_hose("stopping tap");
  EXPECT_GT(cue_alpha(), 0);
  EXPECT_TRUE(game_.object(kCue).get<platform::AudioSource>().is_playing());
  const float first = game_.object(kCue).local_scale().x;
  game_.run_for(0.3);
  EXPECT_NE(game_.object(kCue).local_scale().x, first) << "the ring does not pulse";

  tap_at(arrow_point());
  EXPECT_FALSE(water_running()) << "a tap where the arrow points did not stop the water";
  EXPECT_EQ(cue_alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, RefillCueTest, testing::ValuesIn(test::kLevelScenes),
                         [](const testing::TestParamInfo<test::LevelScene>& level) {
                           return "Level" + std::to_string(level.param.level);
                         });

}  // namespace
