// The mop, the net and the vacuum in level 1, played with the pointer: their
// heads fade the water spots and the mud one step per entry, and catch the
// leaves once each.
#include <gtest/gtest.h>

#include "platform/core/object.hpp"
#include "platform/physics/collider.hpp"
#include "tool_play.hpp"

namespace {

using platform::Vec2;

constexpr int kLevel1Scene = 3;
/// Long enough for a tool's entry tween and its AddDrag... completion.
constexpr double kToolArrivesSeconds = 1.5;
constexpr float kNear = 1e-3f;
/// What one entry of a cleaning head takes off the dirt's alpha.
constexpr float kFadeStep = 0.07f;
/// A held tool is drawn above everything in the scene.
constexpr int kHeldToolOrder = 250;
/// Far enough above a spot or the mud for the head to be clear of it.
constexpr float kClear = 1.2f;

class HeadTest : public testing::Test {
 protected:
  /// Brings a tool in by tapping its stage operation and holds it.
  void bring_in(const char* operation) {
    play.harness.call("Level1", operation);
    play.harness.run_for(kToolArrivesSeconds);
  }
  /// One stroke: the head from clear above the target into it.
  void stroke(const char* tool, const char* head, const char* target) {
    const Vec2 at = play.where(target);
    play.head_to(tool, head, {at.x, at.y + kClear});
    play.head_to(tool, head, at);
  }
  test::ToolPlay play{kLevel1Scene};
};

TEST_F(HeadTest, FifteenMopEntriesTakeASpotFromOneToAboutMinusFiveHundredths) {
  bring_in("clickMop");
  play.hold("Mop");
  for (int i = 0; i < 14; ++i) stroke("Mop", "MopCollider", "WaterSpot1");
  EXPECT_NEAR(play.alpha("WaterSpot1"), 1.0f - 14 * kFadeStep, kNear);
  EXPECT_GT(play.alpha("WaterSpot1"), 0.0f);
  EXPECT_FLOAT_EQ(play.alpha("Arrow1"), 1.0f) << "a spot with water keeps its arrow";
  stroke("Mop", "MopCollider", "WaterSpot1");
  EXPECT_NEAR(play.alpha("WaterSpot1"), -0.05f, kNear);
  EXPECT_EQ(play.sprite("WaterSpot1").color, platform::Color::white(play.alpha("WaterSpot1")));
  play.pointer_to({play.where("Mop").x + 0.01f, play.where("Mop").y});
  EXPECT_FLOAT_EQ(play.alpha("Arrow1"), 0.0f) << "a dry spot's arrow goes";

  // One more entry into the dry spot switches it off and leaves its alpha.
  stroke("Mop", "MopCollider", "WaterSpot1");
  EXPECT_FALSE(play.object("WaterSpot1").get<platform::Collider>().enabled());
  EXPECT_NEAR(play.alpha("WaterSpot1"), -0.05f, kNear);
  EXPECT_FALSE(play.playing("MopSound"));
}

TEST_F(HeadTest, StayingOnASpotFadesItOnceAndLeavingStopsTheScrubbing) {
  bring_in("clickMop");
  play.hold("Mop");
  stroke("Mop", "MopCollider", "WaterSpot2");
  EXPECT_TRUE(play.playing("MopSound"));
  const Vec2 at = play.where("WaterSpot2");
  play.head_to("Mop", "MopCollider", {at.x + 0.05f, at.y});
  EXPECT_NEAR(play.alpha("WaterSpot2"), 1.0f - kFadeStep, kNear);
  play.head_to("Mop", "MopCollider", {at.x, at.y + kClear});
  EXPECT_FALSE(play.playing("MopSound"));
}

TEST_F(HeadTest, ReleasingTheMopHidesEveryArrowAndPutsItBack) {
  bring_in("clickMop");
  const Vec2 home = play.where("Mop");
  const int order = play.sprite("Mop").sorting_order;
  play.hold("Mop", {0.1f, 0.3f});
  EXPECT_EQ(play.sprite("Mop").sorting_order, kHeldToolOrder);
  EXPECT_FLOAT_EQ(play.alpha("Arrow1"), 1.0f);
  EXPECT_FLOAT_EQ(play.alpha("Arrow2"), 1.0f);
  const float arrow3 = play.alpha("Arrow3");
  play.pointer_to({0, 0});
  play.let_go();
  EXPECT_NEAR(play.where("Mop").x, home.x, kNear);
  EXPECT_NEAR(play.where("Mop").y, home.y, kNear);
  EXPECT_EQ(play.sprite("Mop").sorting_order, order);
  EXPECT_FLOAT_EQ(play.alpha("Arrow1"), 0.0f);
  EXPECT_FLOAT_EQ(play.alpha("Arrow2"), 0.0f);
  EXPECT_FLOAT_EQ(play.alpha("Arrow"), 0.0f);
  EXPECT_FLOAT_EQ(play.alpha("Arrow3"), arrow3) << "level 1 has two spots";
}

TEST_F(HeadTest, NetCatchesEachLeafOnceAndBringsItsCatchHome) {
  bring_in("clickNet");
  const Vec2 home = play.where("Net");
  const std::size_t own = play.object("Net").child_count();
  play.hold("Net");
  EXPECT_FLOAT_EQ(play.alpha("Arrow3"), 0.0f);
  for (int pass = 0; pass < 2; ++pass) stroke("Net", "NetCollider", "P1");
  platform::GameObject& leaf = play.object("P1");
  EXPECT_EQ(leaf.parent(), &play.object("Net"));
  EXPECT_EQ(play.object("Net").child_count(), own + 1);
  EXPECT_EQ(play.harness.state().ScoreCounter, 10) << "caught once";
  EXPECT_FALSE(leaf.get<platform::Collider>().enabled());
  EXPECT_TRUE(play.playing("poolS"));

  play.let_go();
  EXPECT_NEAR(play.where("Net").x, home.x, kNear);
  EXPECT_NEAR(play.where("Net").y, home.y, kNear);
  EXPECT_FLOAT_EQ(play.alpha("Arrow3"), 1.0f);
  play.harness.run_for(0.6);
  EXPECT_NEAR(leaf.local_position().x, -0.35f, kNear) << "resting in the bag";
  EXPECT_NEAR(leaf.local_position().y, -0.47f, kNear);
}

TEST_F(HeadTest, VacuumHumsWhileHeldAndFadesTheMudPerEntry) {
  bring_in("clickVaccume");
  const Vec2 home = play.where("Vaccume");
  play.hold("Vaccume");
  EXPECT_TRUE(play.playing("click"));
  EXPECT_TRUE(play.playing("VaccumeSound")) << "the hum does not wait for the mud";
  EXPECT_FLOAT_EQ(play.alpha("Arrow5"), 0.0f) << "tool arrow hidden while held";
  EXPECT_FLOAT_EQ(play.alpha("Arrow4"), 1.0f) << "mud arrow shown while mud is left";
  stroke("Vaccume", "VaccumeCollider", "MudL");
  stroke("Vaccume", "VaccumeCollider", "MudL");
  EXPECT_NEAR(play.alpha("MudL"), 1.0f - 2 * kFadeStep, kNear);

  play.let_go();
  EXPECT_FALSE(play.playing("VaccumeSound"));
  EXPECT_FLOAT_EQ(play.alpha("Arrow5"), 1.0f);
  EXPECT_FLOAT_EQ(play.alpha("Arrow4"), 0.0f);
  EXPECT_FLOAT_EQ(play.alpha("Arrow"), 0.0f);
  EXPECT_NEAR(play.where("Vaccume").x, home.x, kNear);
  EXPECT_NEAR(play.where("Vaccume").y, home.y, kNear);
}

TEST_F(HeadTest, HeadsIgnoreWhatIsNotTheirs) {
  // The mud is not a water spot, whatever the mop does to it.
  bring_in("clickMop");
  play.object("MudL").get<platform::Collider>().set_enabled(true);
  play.hold("Mop");
  stroke("Mop", "MopCollider", "MudL");
  EXPECT_FLOAT_EQ(play.alpha("MudL"), 1.0f);
  play.let_go();
  // A water spot is not "MudL", though the vacuum passes over it.
  bring_in("clickVaccume");
  play.hold("Vaccume");
  stroke("Vaccume", "VaccumeCollider", "WaterSpot1");
  EXPECT_FLOAT_EQ(play.alpha("WaterSpot1"), 1.0f);
}

}  // namespace

namespace {

TEST_F(HeadTest, TheMopTakenAwayWhileHeldLeavesNoSpotArrowBehind) {
  bring_in("clickMop");
  play.hold("Mop");
  // Scrub both spots dry without ever letting go: the stage ends while the
  // mop is still in the hand, so no release will hide the arrows.
  for (const char* spot : {"WaterSpot1", "WaterSpot2"}) {
    while (play.alpha(spot) > 0) stroke("Mop", "MopCollider", spot);
  }
  play.harness.step(2);
  EXPECT_EQ(play.object("Mop").find_behaviour("MopDrag"), nullptr);
  EXPECT_FLOAT_EQ(play.alpha("Arrow1"), 0.0f);
  EXPECT_FLOAT_EQ(play.alpha("Arrow2"), 0.0f);
}

}  // namespace
