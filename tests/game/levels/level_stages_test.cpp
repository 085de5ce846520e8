// Each level from its start-up to its completion: the controls locked at
// start, every stage opened by the one before, and the score ending exactly
// at the level's completion score.
#include <gtest/gtest.h>

#include <string>

#include "game/controller/level_names.hpp"
#include "level_play.hpp"

namespace {

namespace names = game::names;
using test::LevelPlay;

class LevelStagesTest : public ::testing::TestWithParam<int> {};

/// What the stages of cleaning tools beyond the seven award.
int added_awards(const game::LevelData& data) {
  int total = 0;
  for (const game::AddedStage& visit : data.added_stages) total += visit.award;
  return total;
}

std::string level_name(const ::testing::TestParamInfo<int>& info) {
  return "Level" + std::to_string(info.param);
}

TEST_P(LevelStagesTest, StartUpLocksLaterStagesAndOpensTheHint) {
  LevelPlay play(GetParam());
  const game::LevelData& data = play.data();
  for (const std::string_view button : data.start_up.locked_buttons) {
    EXPECT_FALSE(play.tap_enabled(button)) << button;
  }
  for (int k = 1; k <= data.scene.water_spots; ++k) {
    EXPECT_FALSE(play.collider_enabled(names::numbered(names::kWaterSpotPrefix, k)));
  }
  for (int k = 1; k <= data.scene.leaf_count; ++k) {
    EXPECT_FALSE(play.collider_enabled(names::numbered(data.scene.leaf_prefix, k)));
  }
  if (data.start_up.locks_mud) {
    EXPECT_FALSE(play.collider_enabled(names::kMud));
  }
  EXPECT_TRUE(play.tap_enabled(names::kHint));
  EXPECT_TRUE(play.tweening(names::kBasket));  // the bin is coming in

  // A tap on a locked stage button brings no tool.
  play.game().tap(names::kMopButton);
  EXPECT_FALSE(play.tweening(names::kMop));
  EXPECT_EQ(play.score(), 0);
}

TEST_P(LevelStagesTest, StagesChainToCompletionAtTheCompletionScore) {
  LevelPlay play(GetParam());
  const game::LevelData& data = play.data();
  const int spots = data.scene.water_spots * game::kAward;

  ASSERT_TRUE(play.play_trash());
  EXPECT_EQ(play.score(), data.scene.trash_count * game::kAward);
  ASSERT_TRUE(play.play_mop());
  const int after_mop = play.score();
  EXPECT_EQ(after_mop, data.scene.trash_count * game::kAward + spots + data.monitor.mop.award);
  ASSERT_TRUE(play.play_net());
  ASSERT_TRUE(play.play_pump());
  ASSERT_TRUE(play.play_vacuum());
  EXPECT_EQ(play.score(), after_mop + data.scene.leaf_count * game::kAward + 2 * game::kAward);
  const int after_vacuum = play.score();
  ASSERT_TRUE(play.play_added_stages());
  EXPECT_EQ(play.score(), after_vacuum + added_awards(data));

  if (play.level() == 1) {
    ASSERT_TRUE(play.play_replacement());
    ASSERT_TRUE(play.play_refill());
  } else {
    ASSERT_TRUE(play.play_refill());
    ASSERT_TRUE(play.play_replacement());
  }
  const std::string_view child_button = data.end.buttons.front().name;
  ASSERT_TRUE(play.game().run_until(
      [&] { return play.has_behaviour(child_button, names::kRockEffect); }, 3));
  play.game().step();  // the monitor's completion check
  EXPECT_EQ(play.score(), data.monitor.completion_score);
  EXPECT_FALSE(play.controller().mb);
  for (const game::EndButton& button : data.end.buttons) {
    EXPECT_TRUE(play.tap_enabled(button.name)) << button.name;
  }
  // Every behaviour, operation and object the stages named was found.
  for (const std::string& line : play.game().log_lines()) {
    for (const char* fault : {"No behaviour class", "No operation", "Missing scene object"}) {
      EXPECT_EQ(line.find(fault), std::string::npos) << line;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelStagesTest, ::testing::Range(1, game::kLevelCount + 1),
                         level_name);

// The awards the tables promise add up to each level's completion score.
TEST(LevelTable, AwardsAddUpToTheCompletionScore) {
  for (int level = 1; level <= game::kLevelCount; ++level) {
    const game::LevelData& data = game::level_data(level);
    const game::LevelScene& scene = data.scene;
    const int pump_vacuum_refill = 3 * game::kAward;
    const int total =
        (scene.trash_count + scene.water_spots + scene.leaf_count + scene.replace_count) *
            game::kAward +
        data.monitor.mop.award + pump_vacuum_refill + added_awards(data);
    EXPECT_EQ(total, data.monitor.completion_score) << "level " << level;
  }
}

}  // namespace
