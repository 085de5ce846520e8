// Where each level's bin takes trash in, found with the pointer on the real
// level scene: a piece held just outside one edge of the level's drop zone is
// refused, and the same piece moved on to just inside that edge is taken in.
// The zones are the level design's, written out by hand in the scene table.
#include <gtest/gtest.h>

#include <string>

#include "content/level_scene_table.hpp"
#include "tool_play.hpp"

namespace {

using platform::Vec2;
using test::DropZone;
using test::LevelScene;

/// How far outside or inside an edge the piece is held: far finer than any
/// shift of a zone, far coarser than the pointer's rounding.
constexpr float kNearEdge = 1e-3f;
/// The pieces become draggable once the bin has come in (0.7 s).
constexpr double kTrashReadyWithin = 3.0;

struct Edge {
  const char* name;
  Vec2 outward;  ///< unit vector leaving the zone through this edge
};

constexpr Edge kEdges[] = {
    {"left", {-1, 0}}, {"right", {1, 0}}, {"bottom", {0, -1}}, {"top", {0, 1}}};

/// The middle of one edge of the zone.
Vec2 middle_of(const DropZone& zone, const Edge& edge) {
  const Vec2 centre{(zone.x_min + zone.x_max) / 2, (zone.y_min + zone.y_max) / 2};
  const Vec2 half{(zone.x_max - zone.x_min) / 2, (zone.y_max - zone.y_min) / 2};
  return {centre.x + edge.outward.x * half.x, centre.y + edge.outward.y * half.y};
}

Vec2 off_edge(const DropZone& zone, const Edge& edge, float by) {
  const Vec2 m = middle_of(zone, edge);
  return {m.x + edge.outward.x * by, m.y + edge.outward.y * by};
}

std::string piece_name(const LevelScene& level, int k) {
  return level.trash_prefix + std::to_string(k);
}

class BinEdgesTest : public testing::TestWithParam<LevelScene> {};

TEST_P(BinEdgesTest, EachEdgeRefusesTrashJustOutsideAndTakesItInJustInside) {
  const LevelScene& level = GetParam();
  test::ToolPlay play(game::scene_of_level(level.level));
  ASSERT_TRUE(play.harness.run_until(
      [&] { return play.object(piece_name(level, 1)).find_behaviour("Level1Drag") != nullptr; },
      kTrashReadyWithin));
  platform::GameObject& bin = play.object("Basket");

  int k = 0;
  for (const Edge& edge : kEdges) {
    const std::string name = piece_name(level, ++k);
    play.hold(name);
    play.pointer_to(off_edge(level.drop_zone, edge, kNearEdge));
    EXPECT_NE(play.object(name).parent(), &bin) << "taken in just outside the " << edge.name;
    play.pointer_to(off_edge(level.drop_zone, edge, -kNearEdge));
    EXPECT_EQ(play.object(name).parent(), &bin) << "refused just inside the " << edge.name;
    play.let_go();
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, BinEdgesTest, testing::ValuesIn(test::kLevelScenes),
                         [](const testing::TestParamInfo<LevelScene>& row) {
                           return "Level" + std::to_string(row.param.level);
                         });

}  // namespace
