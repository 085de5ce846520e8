// The monkey's watch over stuck levels: a level whose clock stops without an
// end offered is reported; one that runs, times out or is completed is not.
#include "monkey/level_watch.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/controller/level_controller.hpp"
#include "game/levels/level_play.hpp"
#include "platform/time/game_time.hpp"

namespace {

/// Seconds past the first level's time-out and its replay popup.
constexpr double kPastTimeOut = 200;

class LevelWatchTest : public testing::Test {
 protected:
  /// Steps `seconds`, showing the watch every frame; the first problem it saw.
  std::optional<std::string> watch_for(double seconds) {
    test::GameHarness& game = play.game();
    const double until = game.engine().time().time + seconds;
    while (game.engine().time().time < until) {
      game.step();
      if (auto problem = watch.after_frame(game.engine())) return problem;
    }
    return std::nullopt;
  }

  test::LevelPlay play{1};
  monkey::LevelWatch watch;
};

TEST_F(LevelWatchTest, ARunningClockIsNoProblem) {
  EXPECT_EQ(watch_for(30), std::nullopt);
}

TEST_F(LevelWatchTest, AClockThatStopsWithNoEndOfferedIsAStuckLevel) {
  ASSERT_EQ(watch_for(3), std::nullopt);
  play.controller().stop_all_routines();
  const auto problem = watch_for(10);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("level 1 is stuck"), std::string::npos) << *problem;
}

TEST_F(LevelWatchTest, ATimeOutOffersTheReplayPopup) {
  EXPECT_EQ(watch_for(kPastTimeOut), std::nullopt);
}

TEST_F(LevelWatchTest, ACompletionOffersItsButtons) {
  ASSERT_EQ(watch_for(3), std::nullopt);
  play.game().state().ScoreCounter = play.data().monitor.completion_score;
  EXPECT_EQ(watch_for(30), std::nullopt);
}

}  // namespace
