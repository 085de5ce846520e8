// Plays every level scene to its end with the pointer, stage by stage, the way
// a child would: nothing the player must touch may lie under another picture,
// and every stage must be reachable from where the scene puts things.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/level_scene_table.hpp"
#include "game/controller/level_names.hpp"
#include "game/level_data/level_table.hpp"
#include "game/level_data/tool_list.hpp"
#include "platform/core/object.hpp"
#include "platform/render/sprite.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::Vec2;
using test::LevelScene;

// Where the working parts sit on the pictures (world units from the object).
constexpr Vec2 kNetFrame{-0.35f, -0.22f};  // the net's frame, from its pivot
constexpr Vec2 kNetGrip{-0.35f, 0.8f};     // a point on the net's pole
constexpr float kBinOpening = 0.5f;        // the bin's open top above its centre
constexpr float kScrubSwing = 1.6f;        // the head leaves the dirt by this much
constexpr int kMaxScrubs = 60;
constexpr int kDragFrames = 12;
// Generous waits for tweens to end: a tool arrives in 1 s; between two stages
// the old tool leaves (up to 1 s delay and 2 s) and the next comes (1 s delay, 1 s).
constexpr double kSettle = 1.5;
constexpr double kStageChange = 6.0;
constexpr double kDrain = 5.0;
constexpr double kRefill = 4.5;
/// Longer than one step of the level's clock.
constexpr double kClockStill = 2.5;

std::string numbered(const char* prefix, int k) {
  return prefix + std::to_string(k);
}

class LevelPlaythrough : public ::testing::TestWithParam<LevelScene> {
 protected:
  LevelPlaythrough() : game_({.scene = GetParam().level + 2}) {}

  Vec2 at(const std::string& name) {
    const platform::Vec3 p = game_.object(name).position();
    return {p.x, p.y};
  }
  float alpha(const std::string& name) {
    const auto* s = game_.object(name).find<platform::Sprite>();
    return s == nullptr ? 1.0f : s->color.a;
  }
  int score() { return game_.state().ScoreCounter; }
  std::string clock_seconds() {
    return game_.object(game::names::kSeconds).get<platform::TextMesh>().text;
  }

  // Holds the tool and swings its head in and out of the dirt until it is clean.
  void scrub(const std::string& tool, const std::string& head, const std::string& dirt) {
    const Vec2 grip = at(tool);
    const Vec2 head_at = at(head);
    const Vec2 reach{head_at.x - grip.x, head_at.y - grip.y};
    const Vec2 target = at(dirt);
    game_.press(grip);
    game_.step();
    for (int i = 0; i < kMaxScrubs && alpha(dirt) > 0; ++i) {
      for (const float swing : {-kScrubSwing, 0.0f}) {
        game_.move({target.x + swing - reach.x, target.y - reach.y});
        game_.step(2);
      }
    }
    game_.release(grip);
    game_.step();
  }

  // Sweeps the net's frame onto one leaf and lets go.
  void skim(const std::string& leaf) {
    const Vec2 net = at("Net");
    const Vec2 grip{net.x + kNetGrip.x, net.y + kNetGrip.y};
    const Vec2 target = at(leaf);
    game_.press(grip);
    game_.step();
    game_.move({target.x - (kNetFrame.x - kNetGrip.x), target.y - (kNetFrame.y - kNetGrip.y)});
    game_.step(3);
    game_.release(grip);
    game_.step();
  }

  void refill() {
    game_.tap("Pipe");
    game_.run_for(kRefill);
    game_.tap("Pipe");
    game_.run_for(kStageChange);
  }

  test::GameHarness game_;
};

TEST_P(LevelPlaythrough, ReachesTheCompletionScore) {
  const LevelScene& lv = GetParam();
  game_.run_for(kSettle);

  for (int k = 1; k <= lv.trash_count; ++k) {
    const Vec2 bin = at("Basket");
    game_.drag(at(numbered(lv.trash_prefix, k)), {bin.x, bin.y + kBinOpening}, kDragFrames);
  }
  ASSERT_EQ(score(), 10 * lv.trash_count) << "trash";
  game_.run_for(kStageChange);

  game_.tap("Btn1");
  game_.run_for(kSettle);
  for (int k = 1; k <= lv.spot_count; ++k) scrub("Mop", "MopCollider", numbered("WaterSpot", k));
  game_.run_for(kStageChange);

  game_.tap("Btn2");
  game_.run_for(kSettle);
  for (int k = 1; k <= lv.leaf_count; ++k) skim(numbered(lv.leaf_prefix, k));
  ASSERT_EQ(game_.object("Net").child_count(), 4U + lv.leaf_count) << "leaves";
  game_.run_for(kStageChange);

  game_.tap("Pump");
  game_.run_for(kDrain);
  game_.tap("Btn3");
  game_.run_for(kSettle);
  scrub("Vaccume", "VaccumeCollider", "MudL");
  ASSERT_LE(alpha("MudL"), 0.0f) << "mud";
  game_.run_for(kStageChange);

  // The stages of the cleaning tools the level adds follow the vacuum's.
  for (const game::AddedStage& visit : game::level_data(lv.level).added_stages) {
    const game::CleaningTool* tool = game::cleaning_tool(visit.tool);
    ASSERT_NE(tool, nullptr) << visit.tool;
    game_.tap(game::button_of(*tool));
    game_.run_for(kSettle);
    for (int k = 1; k <= visit.dirt_count; ++k) {
      scrub(std::string(tool->name), game::head_of(*tool), game::dirt_spot(*tool, k));
    }
    game_.run_for(kStageChange);
  }

  const bool refill_first = lv.level != 1;
  if (refill_first) refill();
  for (int k = 1; k <= lv.thing_count; ++k) {
    const std::string thing = numbered(lv.thing_prefix, k);
    game_.drag(at(thing), at(thing + "a"), kDragFrames);
    game_.step(2);
    ASSERT_FLOAT_EQ(alpha(thing + "a"), 1.0f) << thing << " not put back";
  }
  if (!refill_first) {
    game_.run_for(kSettle);
    refill();
  }
  game_.run_for(kSettle);

  EXPECT_EQ(score(), lv.completion_score);
  // A completed level stops its clock.
  const std::string stopped_at = clock_seconds();
  game_.run_for(kClockStill);
  EXPECT_EQ(clock_seconds(), stopped_at)
      << "the clock runs on: the level did not complete at " << score() << " points";
  for (const std::string& line : game_.log_lines()) {
    EXPECT_EQ(line.find("Missing scene object"), std::string::npos) << line;
    EXPECT_EQ(line.find(" has no "), std::string::npos) << line;
  }
}

std::string level_name(const ::testing::TestParamInfo<LevelScene>& run) {
  return "Level" + std::to_string(run.param.level);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelPlaythrough, ::testing::ValuesIn(test::kLevelScenes),
                         level_name);

}  // namespace
