// Trash sorting in level 1, played with the pointer: the piece follows the
// grip, goes home when let go outside the bin and is accepted inside it.
#include <gtest/gtest.h>

#include "game/effects/attention_effects.hpp"
#include "game/tools/level1_drag.hpp"
#include "game/tools/trash_levels.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tweens.hpp"
#include "tool_play.hpp"

namespace {

using platform::Vec2;

constexpr int kLevel1Scene = 3;
/// The bin has arrived and AddDragTrash has released the pieces.
constexpr double kTrashReadySeconds = 1.0;
// Tolerance for positions, which pass through several float additions on the way from pointer to
// piece. Depth, alpha and scale are compared with the tighter EXPECT_FLOAT_EQ.
constexpr float kNear = 1e-3f;
/// Held trash is drawn above the scene, at a depth of its own.
constexpr int kHeldTrashOrder = 60;
constexpr float kHeldTrashDepth = -2;
/// Inside level 1's acceptance rectangle, away from its edges.
constexpr Vec2 kInsideBin{0.0f, -1.1f};

// Each test plays its own fresh copy of the scene. SetUp runs it until the pieces can be dragged,
// so a test body may call hold at once; without that wait the grip would meet a piece that is not
// released yet.
class TrashDragTest : public testing::Test {
 protected:
  void SetUp() override { play.harness.run_for(kTrashReadySeconds); }
  test::ToolPlay play{kLevel1Scene};
};

TEST_F(TrashDragTest, PieceKeepsItsGripPointWhileDragged) {
  const Vec2 home = play.where("t1");
  // The second argument is where the piece is gripped, measured from its centre. The pointer then
  // goes to home + (0.2, -0.1) + (-1, 0.5), so the piece must end at home + (-1, 0.5). A piece
  // that snapped its centre to the pointer would be off by the grip, far more than kNear.
  play.hold("t1", {0.2f, -0.1f});
  play.pointer_to({home.x + 0.2f - 1.0f, home.y - 0.1f + 0.5f});
  EXPECT_NEAR(play.where("t1").x, home.x - 1.0f, kNear);
  EXPECT_NEAR(play.where("t1").y, home.y + 0.5f, kNear);
  EXPECT_FLOAT_EQ(play.object("t1").position().z, kHeldTrashDepth);
}

TEST_F(TrashDragTest, ReleaseOutsideTheBinReturnsHomeWithOrderAndPulseRestored) {
  const Vec2 home = play.where("t1");
  // Read before the hold, because holding the piece overwrites its order with kHeldTrashOrder.
  const int order = play.sprite("t1").sorting_order;
  play.hold("t1");
  EXPECT_EQ(play.sprite("t1").sorting_order, kHeldTrashOrder);
  EXPECT_FLOAT_EQ(play.alpha("Arrow"), 1.0f);
  EXPECT_TRUE(play.playing("trashS"));
  const float held_scale = play.object("t1").local_scale().x;
  play.pointer_to({home.x + 1.0f, home.y + 1.0f});
  EXPECT_FLOAT_EQ(play.object("t1").local_scale().x, held_scale) << "the pulse is frozen";

  play.let_go();
  EXPECT_NEAR(play.where("t1").x, home.x, kNear);
  EXPECT_NEAR(play.where("t1").y, home.y, kNear);
  EXPECT_EQ(play.sprite("t1").sorting_order, order);
  EXPECT_FLOAT_EQ(play.alpha("Arrow"), 0.0f);
  // A few frames let the pulse move the scale away from the value it was frozen at.
  play.harness.step(5);
  EXPECT_NE(play.object("t1").local_scale().x, held_scale) << "the pulse runs again";
}

TEST_F(TrashDragTest, PieceInsideTheBinIsAcceptedWhileStillHeld) {
  // The bin may have children of its own, so the test counts from what is there rather than from
  // zero.
  const std::size_t in_bin = play.object("Basket").child_count();
  play.hold("t3");
  // Moving into the rectangle is enough: every check up to the let_go below runs with the pointer
  // still down.
  play.pointer_to(kInsideBin);
  platform::GameObject& piece = play.object("t3");
  EXPECT_EQ(piece.parent(), &play.object("Basket"));
  EXPECT_EQ(play.object("Basket").child_count(), in_bin + 1);
  EXPECT_EQ(play.harness.state().ScoreCounter, 10);
  EXPECT_TRUE(play.harness.logged("in req"));
  // Acceptance strips the drag, the pulse and the collider, so a landed piece can't be picked up
  // and scored a second time.
  EXPECT_EQ(piece.find<game::Level1Drag>(), nullptr);
  EXPECT_EQ(piece.find<game::ScaleBtnEffect>(), nullptr);
  EXPECT_EQ(piece.find<platform::Collider>(), nullptr);
  EXPECT_EQ(play.sprite("t3").sorting_order, game::trash_levels()[0].landed_sorting_order);
  EXPECT_TRUE(play.playing("task"));

  // The release that follows reaches nothing: the piece stays in the bin.
  play.let_go();
  EXPECT_EQ(piece.parent(), &play.object("Basket"));
}

TEST_F(TrashDragTest, SmellLinesMarkTheRubbishUntilTheBinTakesIt) {
  // Reads the alpha of the piece's "Stink" child and dereferences it unchecked, so it suits only
  // pieces that have one. That is why the toy is tested with find_child instead.
  const auto smell = [this](const char* piece) {
    return play.object(piece).find_child("Stink")->get<platform::Sprite>().color.a;
  };
  EXPECT_GT(smell("t3"), 0.5f);
  EXPECT_EQ(play.object("Ar1").find_child("Stink"), nullptr) << "a toy smells";
  play.hold("t3");
  play.pointer_to(kInsideBin);
  play.harness.step();
  EXPECT_FLOAT_EQ(smell("t3"), 0.0f) << "the landed piece still smells";
  EXPECT_GT(smell("t4"), 0.5f) << "the pieces still lying about stopped smelling";
}

// Piece numbers start at 1 and each accepted piece is worth 10 points, so the seven pieces of
// level 1 give 70.
TEST_F(TrashDragTest, AcceptingEveryPieceFillsTheBinThroughTheController) {
  const std::size_t in_bin = play.object("Basket").child_count();
  const game::TrashLevel& level = game::trash_levels()[0];
  for (int k = 1; k <= level.count; ++k) {
    play.hold(game::trash_piece_name(level, k));
    play.pointer_to(kInsideBin);
    play.let_go();
  }
  EXPECT_EQ(play.object("Basket").child_count(), in_bin + level.count);
  EXPECT_EQ(play.harness.state().ScoreCounter, 10 * level.count);
}

TEST_F(TrashDragTest, NameOutsideTheTableFollowsButIsNeverAccepted) {
  // A piece like the others but named "t8": level 1 has only seven.
  platform::GameObject& stray = play.harness.engine().create_object("t8");
  // Tag, sprite, collider and behaviour match a real piece, which leaves the name as the one
  // reason for the refusal. The next test turns this round: a known name with an unknown tag is
  // accepted, but loses the arrow, the sound and the held order.
  stray.set_tag("trash");
  stray.add<platform::Sprite>().sorting_order = 20;
  stray.add<platform::Collider>();
  stray.set_position({-3.0f, 0.5f, 0});
  stray.add_behaviour("Level1Drag");
  play.harness.step();

  play.hold("t8");
  play.pointer_to(kInsideBin);
  EXPECT_EQ(stray.parent(), nullptr);
  play.let_go();
  EXPECT_NEAR(play.where("t8").x, kInsideBin.x, kNear) << "no home to return to";
  EXPECT_NEAR(play.where("t8").y, kInsideBin.y, kNear);
  EXPECT_EQ(play.harness.state().ScoreCounter, 0);
}

TEST_F(TrashDragTest, UnknownTagGetsNoArrowNoSoundAndKeepsItsOrderButIsAccepted) {
  play.object("t2").set_tag("junk");
  const int order = play.sprite("t2").sorting_order;
  play.hold("t2");
  EXPECT_FLOAT_EQ(play.alpha("Arrow"), 0.0f);
  EXPECT_FALSE(play.playing("trashS"));
  EXPECT_EQ(play.sprite("t2").sorting_order, order);
  play.pointer_to(kInsideBin);
  EXPECT_EQ(play.object("t2").parent(), &play.object("Basket"));
}

struct EdgeCase {
  const char* what;
  float x;
  float y;
  bool inside;
};

// The acceptance rectangle is open: a point on any edge is outside.
TEST(TrashBinRectangle, EdgesAreOutside) {
  const game::OpenRect bin = game::trash_levels()[0].bin;
  // Edges come from the level table itself, so the cases follow the rectangle if it is moved, as
  // long as x = 0 and y = -1 stay inside it. The nudge of 1e-4 has to be large enough to survive
  // float rounding.
  const EdgeCase cases[] = {
      {"left edge", bin.x_min, -1.0f, false},
      {"right edge", bin.x_max, -1.0f, false},
      {"bottom edge", 0.0f, bin.y_min, false},
      {"top edge", 0.0f, bin.y_max, false},
      {"just inside left", bin.x_min + 1e-4f, -1.0f, true},
      {"just inside top", 0.0f, bin.y_max - 1e-4f, true},
  };
  for (const EdgeCase& c : cases) EXPECT_EQ(bin.contains(c.x, c.y), c.inside) << c.what;
}

TEST(TrashLevels, EachPieceNameBelongsToExactlyItsLevel) {
  for (const game::TrashLevel& level : game::trash_levels()) {
    for (int k = 1; k <= level.count; ++k) {
      // Addresses are compared, so the lookup must return the table's own entry and the loop must
      // take each level by reference; a copy would fail with equal contents.
      EXPECT_EQ(game::trash_level_of_name(game::trash_piece_name(level, k)), &level);
    }
    // One past the last piece belongs to no level: with seven pieces in level 1, "t8" finds
    // nothing.
    EXPECT_EQ(game::trash_level_of_name(game::trash_piece_name(level, level.count + 1)), nullptr);
    EXPECT_EQ(game::trash_level_of_tag(level.tag), &level);
  }
}

}  // namespace
