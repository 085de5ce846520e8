// The countdown clock, the seconds display, the time-out and the hint panel.
#include <gtest/gtest.h>

#include "game/controller/level_names.hpp"
#include "level_play.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"

namespace {

namespace names = game::names;
using test::LevelPlay;

constexpr double kClockStart = 0.01;  // SecondsStart follows the start-up

// An unassigned reference gives a visible "<unset>", so a mismatch is reported as a failed
// comparison instead of a crash.
std::string text_of(const platform::Ref<platform::TextMesh>& ref) {
  const platform::TextMesh* text = ref.get();
  return text != nullptr ? text->text : "<unset>";
}

/// The clock as the child sees it.
std::string face_of(test::GameHarness& game) {
  return game.object("ClockFace").get<platform::TextMesh>().text;
}

float scale_x(test::GameHarness& game, std::string_view name) {
  return game.object(name).local_scale().x;
}

TEST(LevelClock, CountsDownMinutesOfSixtyOneSteps) {
  struct Case {
    double seconds;
    const char* minute;
    const char* second;
    const char* sec_display;
    const char* face;  // read as a person reads a clock: the top of a minute is m:00, never :60
  };
  // A minute takes 61 steps, as the seconds run from 60 down to 0. Step 60 leaves 2 and 0, step 61
  // gives 1 and 60, and the face shows both as 2:00, so it stands still for one step.
  const Case cases[] = {{1, "2", "59", "59", "2:59"},
                        {60, "2", "0", "00", "2:00"},
                        {61, "1", "0", "60", "2:00"},
                        {62, "1", "59", "59", "1:59"}};
  LevelPlay play(1);
  auto& game = play.game();
  EXPECT_EQ(text_of(play.controller().minute), "2");
  EXPECT_EQ(text_of(play.controller().second), "60");
  game.step();
  EXPECT_EQ(face_of(game), "3:00");
  const double clock_start = game.engine().time().time + kClockStart;
  for (const Case& c : cases) {
    // A few frames past the step, so the frame clock's rounding does not matter.
    const double at = clock_start + c.seconds + 3 * game.dt();
    // `at` counts from the clock's start and not from the last case, so the rows must stay in
    // rising order: from 60 to 61 the wait is about one second.
    game.run_until([&] { return game.engine().time().time >= at; }, c.seconds + 1);
    EXPECT_EQ(text_of(play.controller().minute), c.minute) << c.seconds << " s";
    EXPECT_EQ(text_of(play.controller().second), c.second) << c.seconds << " s";
    EXPECT_EQ(game.object(names::kSeconds).get<platform::TextMesh>().text, c.sec_display)
        << c.seconds << " s";
    EXPECT_EQ(face_of(game), c.face) << c.seconds << " s";
  }
}

TEST(LevelClock, TheFaceNeverReadsSixtySecondsAndEndsAtZero) {
  LevelPlay play(2);
  auto& game = play.game();
  // Each frame is looked at, so a :60 shown for a single frame would be caught.
  while (play.controller().mb) {
    game.step();
    const std::string face = face_of(game);
    ASSERT_FALSE(face.ends_with(":60")) << face << " at " << game.engine().time().time << " s";
  }
  EXPECT_EQ(face_of(game), "0:00");
}

TEST(LevelClock, TimesOutAfterAboutThreeMinutes) {
  LevelPlay play(3);
  auto& game = play.game();
  // Three minutes of 61 steps make 183, so this stops just short of the time-out, and the 1.5 s
  // allowed next reach past it to 184.
  game.run_for(182.5);
  EXPECT_TRUE(play.controller().mb);
  EXPECT_FALSE(game.logged(" Reload Scene "));
  ASSERT_TRUE(game.run_until([&] { return game.logged(" Reload Scene "); }, 1.5));
  EXPECT_FALSE(play.controller().mb);
  EXPECT_EQ(text_of(play.controller().minute), "0");
  EXPECT_EQ(text_of(play.controller().second), "0");
  EXPECT_TRUE(play.collider_enabled(names::kInputShield));
  EXPECT_TRUE(play.tap_enabled(names::kReplayButton));
  game.run_for(0.5);
  EXPECT_FLOAT_EQ(scale_x(game, names::kPopup), 1);
  // The clock has stopped: nothing moves on.
  game.run_for(3);
  EXPECT_EQ(text_of(play.controller().second), "0");
}

TEST(LevelClock, CompletionStopsTheClockWhereItStands) {
  LevelPlay play(2);
  auto& game = play.game();
  game.run_for(10);
  // Writing the score directly skips the stages; the monitor then needs a frame to see it.
  game.state().ScoreCounter = play.data().monitor.completion_score;
  game.step();
  EXPECT_FALSE(play.controller().mb);
  const std::string shown = text_of(play.controller().second);
  game.run_for(5);
  EXPECT_EQ(text_of(play.controller().second), shown);
  EXPECT_TRUE(play.has_behaviour("Next", names::kRockEffect));
}

TEST(LevelClock, ScorePassingTheCompletionScoreDoesNotComplete) {
  LevelPlay play(2);
  // Completion needs the exact score, not at least that score. One award too many passes the mark
  // and the level does not complete, so an award given twice matters.
  play.game().state().ScoreCounter = play.data().monitor.completion_score + game::kAward;
  play.game().run_for(1);
  EXPECT_TRUE(play.controller().mb);
  EXPECT_FALSE(play.has_behaviour("Next", names::kRockEffect));
}

TEST(LevelHint, TwoTapsOpenThePanelOnceAndItClosesFourSecondsAfterTheFirst) {
  LevelPlay play(4);
  auto& game = play.game();
  game.tap(names::kHint);
  EXPECT_TRUE(play.collider_enabled(names::kInputShield));
  game.run_for(1.2);
  EXPECT_FLOAT_EQ(scale_x(game, names::kHintPanel), 1);
  game.run_for(0.8);
  game.tap(names::kHint);  // about 2 s after the first
  // Now at about 3.8 s. Had the second tap restarted the wait, the panel would close from 6 to 7 s
  // and still be open at the next check, at 5.3 s; closing from 4 to 5 s, it is gone by then.
  game.run_for(1.8);       // just before 4 s after the first
  EXPECT_FLOAT_EQ(scale_x(game, names::kHintPanel), 1);
  game.run_for(1.5);  // closing takes 1 s
  EXPECT_FLOAT_EQ(scale_x(game, names::kHintPanel), 0);
  EXPECT_FALSE(play.collider_enabled(names::kInputShield));
  game.run_for(3);  // the second tap's closing finds it closed
  EXPECT_FLOAT_EQ(scale_x(game, names::kHintPanel), 0);
}

}  // namespace
