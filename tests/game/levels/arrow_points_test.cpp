// Where the guidance arrow points in each level, read off "Arrow" on the real
// level scene where it is put, before its bob moves it on: over the bin when
// a piece of trash is picked up, at the pump once it is ready for its tap,
// and at the pipe before each of its two taps. The points are the level
// design's, written out here by hand.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/level_scene_table.hpp"
#include "game/controller/level_names.hpp"
#include "level_play.hpp"
#include "platform/core/object.hpp"
#include "support/each_frame.hpp"

namespace {

using test::ArrowPoints;
using test::kArrowPoints;

namespace names = game::names;
using platform::Vec2;

constexpr float kNear = 1e-4f;
/// The pieces are released when the bin has come in; the pipe is back within
/// a few seconds of the stage before it (a delay, a 1 s entry, 4 s of refill).
constexpr double kReadyWithin = 6.0;

class ArrowPointsTest : public testing::TestWithParam<ArrowPoints> {
 protected:
  ArrowPointsTest() : play_(GetParam().level) {
    // The arrow starts to bob in the frame after it is put somewhere, or in
    // the same frame when a press puts it there: the look comes first.
    test::each_frame(play_.game().engine(), [this] {
      const platform::Vec3 at = play_.game().object(names::kArrow).position();
      arrow_ = {at.x, at.y};
    });
  }

  void expect_arrow_put_at(Vec2 point, const std::string& moment) {
    EXPECT_NEAR(arrow_.x, point.x, kNear) << moment;
    EXPECT_NEAR(arrow_.y, point.y, kNear) << moment;
  }

  test::LevelPlay play_;
  Vec2 arrow_{};  ///< where "Arrow" stood in the last frame, before that frame's tweens
};

TEST_P(ArrowPointsTest, PointsOverTheBinAtThePumpAndAtThePipe) {
  const ArrowPoints& points = GetParam();
  test::GameHarness& game = play_.game();

  const std::string piece = names::numbered(play_.data().scene.trash_prefix, 1);
  ASSERT_TRUE(
      game.run_until([&] { return play_.has_behaviour(piece, names::kTrashDrag); }, kReadyWithin));
  const platform::Vec3 home = game.object(piece).position();
  game.press({home.x, home.y});
  game.step();
  expect_arrow_put_at(points.trash, "a piece of trash is held");
  game.release({home.x, home.y});
  game.step();

  // The net stage ends with the pump in place and ready for its tap.
  ASSERT_TRUE(play_.play_trash() && play_.play_mop() && play_.play_net());
  game.step();
  expect_arrow_put_at(points.pump, "the pump is ready");

  ASSERT_TRUE(play_.play_pump() && play_.play_vacuum() && play_.play_added_stages());
  if (points.level == 1) {  // level 1 refills last
    ASSERT_TRUE(play_.play_replacement());
  }
  for (const std::string tap : {"first", "second"}) {
    ASSERT_TRUE(play_.wait_for_tap(names::kPipe, kReadyWithin)) << tap << " pipe tap";
    game.step();
    expect_arrow_put_at(points.pipe, "before the " + tap + " pipe tap");
    game.tap(names::kPipe);
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ArrowPointsTest, testing::ValuesIn(kArrowPoints),
                         [](const testing::TestParamInfo<ArrowPoints>& row) {
                           return "Level" + std::to_string(row.param.level);
                         });

}  // namespace
