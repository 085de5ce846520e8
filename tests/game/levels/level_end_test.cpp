// How levels end: unlocking the next level, the time-out popup and replay,
// and the last level's own exits.
#include <gtest/gtest.h>

#include <optional>

#include "game/controller/level_names.hpp"
#include "game/state/app_constants.hpp"
#include "level_play.hpp"
#include "platform/prefs/preference_store.hpp"
#include "support/grown_up_gate_answers.hpp"

namespace {

namespace names = game::names;
using game::AppConstants1;
using test::LevelPlay;

constexpr double kTimeOut = 183.2;  // the clock's 183rd step and the monitor's next frame

/// Completes the level at once by its score and taps the end button.
void complete(LevelPlay& play, std::string_view button) {
  // Only the score is set, so no stage is played. A failed ASSERT in here leaves this function
  // alone, and the calling test goes on.
  play.game().state().ScoreCounter = play.data().monitor.completion_score;
  ASSERT_TRUE(play.game().run_until([&] { return play.tap_enabled(button); }, 2));
  // The button is enabled before its entry has finished, so a tap straight after the wait above
  // would come while it is still moving.
  play.game().run_for(1.1);  // the button has arrived
  play.game().tap(button);
}

TEST(LevelUnlock, NextUnlocksOnlyTheFollowingLevelAndNeverRewrites) {
  struct Case {
    int level;
    std::optional<int> stored;  // value under the next level's key beforehand
    int completions;
    int expected;
  };
  // A missing key and a stored 0 both become 1, and a second completion leaves the 1 alone. A
  // stored 2 is kept, and because only 1 means open, the level after it stays locked.
  const Case cases[] = {
      {4, std::nullopt, 1, 1}, {4, std::nullopt, 2, 1}, {2, 2, 1, 2}, {9, 0, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // Declared outside the inner loop so that a second completion finds the key of the first, and
    // before the level that holds a pointer to it. Each case gets an empty store, which the check
    // on the other keys relies on.
    platform::MemoryPreferenceStore prefs;
    const std::string_view key = AppConstants1::lock_key(c.level + 1);
    if (c.stored) prefs.set_int(key, *c.stored);
    for (int i = 0; i < c.completions; ++i) {
      LevelPlay play(c.level, &prefs);
      complete(play, "Next");
      EXPECT_EQ(play.game().engine().scene(), game::kLevelSelectionScene);
    }
    EXPECT_EQ(prefs.get_int(key), c.expected);
    EXPECT_EQ(AppConstants1::is_open(prefs, c.level + 1), c.expected == 1);
    for (int other = 2; other <= game::kLevelCount; ++other) {
      if (other != c.level + 1) {
        EXPECT_FALSE(prefs.has_key(AppConstants1::lock_key(other))) << other;
      }
    }
  }
}

// Level 1 is open even in an empty store; for the others any value but 1, such as 2, counts as
// locked.
TEST(LevelUnlock, LevelOneIsAlwaysOpenAndOnlyOneMeansOpen) {
  platform::MemoryPreferenceStore prefs;
  EXPECT_TRUE(AppConstants1::is_open(prefs, 1));
  EXPECT_FALSE(AppConstants1::is_open(prefs, 2));
  prefs.set_int("Level3Lock", 2);
  EXPECT_FALSE(AppConstants1::is_open(prefs, 3));
  prefs.set_int("Level3Lock", 1);
  EXPECT_TRUE(AppConstants1::is_open(prefs, 3));
}

TEST(LevelEnd, TimeOutOffersAReplayThatRestartsTheLevel) {
  LevelPlay play(7);
  auto& game = play.game();
  game.run_for(kTimeOut + 0.5);
  ASSERT_TRUE(game.logged(" Reload Scene "));
  game.tap(names::kReplayButton);
  EXPECT_FALSE(play.tap_enabled(names::kReplayButton));
  // The scene number is the same before and after the replay, so this alone proves no restart; the
  // clock back at 2 and 60 and the score of 0 do.
  EXPECT_EQ(game.engine().scene(), game::scene_of_level(7));
  game.step();  // the fresh scene's start-up
  EXPECT_EQ(play.controller().m, 2);
  EXPECT_EQ(play.controller().s, 60);
  EXPECT_TRUE(play.controller().mb);
  EXPECT_EQ(play.score(), 0);
}

TEST(LevelEnd, LastLevelRestartsByItselfAfterATimeOut) {
  LevelPlay play(10);
  auto& game = play.game();
  // `mb` turns false when the time runs out and true again only with the restarted level, so it
  // marks both ends of the wait.
  ASSERT_TRUE(game.run_until([&] { return !play.controller().mb; }, kTimeOut + 1));
  // About 4.1 s later the level starts afresh without any tap.
  game.run_for(4.0);
  EXPECT_FALSE(play.controller().mb);
  ASSERT_TRUE(game.run_until([&] { return play.controller().mb; }, 0.3));
  EXPECT_EQ(play.controller().m, 2);
}

TEST(LevelEnd, LastLevelStoresNoKeyAndItsButtonsLeaveTheLevel) {
  struct Case {
    const char* button;
    int scene;
  };
  // Reply and Home load other scenes, while Rate is expected to stay in level 10. Completing the
  // level must write none of the lock keys, whichever button follows.
  for (const Case c :
       {Case{"Reply", game::kLevelSelectionScene}, Case{"Home", game::kMainMenuScene},
        Case{"Rate", game::scene_of_level(10)}}) {
    SCOPED_TRACE(c.button);
    platform::MemoryPreferenceStore prefs;
    LevelPlay play(10, &prefs);
    complete(play, c.button);
    EXPECT_EQ(play.game().engine().scene(), c.scene);
    for (const std::string_view key : AppConstants1::kLockKeys) EXPECT_FALSE(prefs.has_key(key));
  }
}

// The store page of the last level's end is for grown-ups: its tap asks the
// gate, and only the number asked for opens the page, once.
TEST(LevelEnd, RateAsksTheGrownUpsGateBeforeTheStorePage) {
  LevelPlay play(10);
  complete(play, "Rate");
  test::GameHarness& game = play.game();
  ASSERT_TRUE(test::gate_of(game)->is_open());
  EXPECT_TRUE(test::opened_links(game).empty());
  for (const auto& refuse :
       {test::answer_gate_wrong, +[](test::EngineHarness& g) { g.tap("GateClose"); }}) {
    refuse(game);
    game.step();
    EXPECT_TRUE(test::opened_links(game).empty());
    game.tap("Rate");
  }
  test::answer_gate_right(game);
  game.step();
  EXPECT_EQ(
      test::opened_links(game),
      std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.tidewell.game"});
}

}  // namespace
