// Where a piece of trash goes once the bin has taken it, in each level: the
// piece is dropped in with the pointer, jumps to the bin's landing point
// (drawn at the level's order), then drops to its resting place inside the
// bin. The values are the level design's, written out here by hand.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/level_scene_table.hpp"
#include "tool_play.hpp"

namespace {

using test::kTrashLandings;
using test::TrashLanding;

using platform::Vec2;

constexpr float kNear = 1e-4f;
/// The pieces become draggable once the bin has come in (0.7 s).
constexpr double kTrashReadyWithin = 3.0;
/// The drop into the bin starts 0.5 s after the landing and takes 3 s.
constexpr double kRestedAfter = 4.0;

void expect_local_at(platform::GameObject& piece, Vec2 expected, const char* what) {
  EXPECT_NEAR(piece.local_position().x, expected.x, kNear) << what;
  EXPECT_NEAR(piece.local_position().y, expected.y, kNear) << what;
}

class TrashLandingTest : public testing::TestWithParam<TrashLanding> {};

TEST_P(TrashLandingTest, APieceJumpsToTheLandingPointThenComesToRestInTheBin) {
  const TrashLanding& landing = GetParam();
  const test::LevelScene& level = test::kLevelScenes[landing.level - 1];
  test::ToolPlay play(game::scene_of_level(level.level));
  const std::string name = level.trash_prefix + std::string("1");
  ASSERT_TRUE(play.harness.run_until(
      [&] { return play.object(name).find_behaviour("Level1Drag") != nullptr; },
      kTrashReadyWithin));

  const test::DropZone& zone = level.drop_zone;
  play.hold(name);
  play.pointer_to({(zone.x_min + zone.x_max) / 2, (zone.y_min + zone.y_max) / 2});
  platform::GameObject& piece = play.object(name);
  ASSERT_EQ(piece.parent(), &play.object("Basket"));
  expect_local_at(piece, landing.landing, "landed");
  EXPECT_EQ(play.sprite(name).sorting_order, landing.landed_order);

  play.let_go();
  play.harness.run_for(kRestedAfter);
  expect_local_at(piece, landing.rest, "at rest");
}

INSTANTIATE_TEST_SUITE_P(AllLevels, TrashLandingTest, testing::ValuesIn(kTrashLandings),
                         [](const testing::TestParamInfo<TrashLanding>& row) {
                           return "Level" + std::to_string(row.param.level);
                         });

}  // namespace
