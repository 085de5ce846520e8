// The grown-ups' corner: behind the gate on the main menu; each setting is
// kept across a restart (a new game on the same preference store) and
// changes play as it says.
#include "game/grown_ups/grown_ups_corner.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level_play.hpp"
#include "game/state/language_setting.hpp"
#include "game/state/play_settings.hpp"
#include "game/state/sound_toggle.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/core/object.hpp"
#include "platform/input/focus.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"
#include "support/game_harness.hpp"
#include "support/grown_up_gate_answers.hpp"

namespace {

constexpr double kMenuSettle = 2.0;
/// The level clock's time-out at its normal pace: its 183rd step, and the
/// monitor's next frame.
constexpr double kNormalTimeOut = 183.0;
constexpr double kTimeOutSlack = 0.5;
// Well past the slowest timed pace, which ends at 183 * 2 = 366 s, so a clock that was merely
// slowed would still time out inside the watch and fail the no-limit case.
constexpr double kNoLimitWatch = 600.0;

std::string text_of(test::GameHarness& game, const char* name) {
  return game.object(name).get<platform::TextMesh>().text;
}

/// A game started on the main menu with the preference store given, so that
/// a second one on the same store is the same installation started again.
class GrownUpsCorner : public testing::Test {
 protected:
  // A restart is a second call: it builds a new harness over the same `prefs_`, and the store
  // carries the settings across. Tests reset the first game before calling again.
  std::unique_ptr<test::GameHarness> start_game() {
    auto game =
        std::make_unique<test::GameHarness>(test::HarnessOptions{.scene = 0, .prefs = &prefs_});
    game->run_for(kMenuSettle);
    return game;
  }

  /// Opens the corner through the gate.
  static void open_corner(test::GameHarness& game) {
    game.tap("GrownUpsButton");
    ASSERT_TRUE(test::gate_of(game)->is_open());
    test::answer_gate_right(game);
    game.step();
    ASSERT_TRUE(game.object("GrownUpsCorner").active_in_hierarchy());
  }

  // The fixture owns the store, so it outlives a harness held in a test's local, and googletest
  // builds a new fixture per test, so no setting leaks from one test to the next.
  platform::MemoryPreferenceStore prefs_;
};

TEST_F(GrownUpsCorner, TheLanguageButtonStepsThroughEachLanguageByItsOwnNameAndBackToTheDevices) {
  auto game = start_game();
  open_corner(*game);
  EXPECT_EQ(text_of(*game, "CornerLanguageText"), "Device's language");
  struct Step {
    const char* language;
    const char* shown;  ///< on the language button
    const char* on;     ///< on the sound button, in that language
    const char* speed;  ///< the scanning speed, with the language's decimal mark
  };
  // Rows follow the button's own cycle, because each pass taps once from where the row before left
  // it; a language added or moved in the game needs the same place here. The speed is the
  // untouched default of 1.5 s, so just its decimal mark and unit change.
  const Step steps[] = {{"en", "English", "On", "1.5 s"},
                        {"es", "Español", "Sí", "1,5 s"},
                        {"fr", "Français", "Oui", "1,5 s"},
                        {"de", "Deutsch", "An", "1,5 s"},
                        {"pt-BR", "Português (Brasil)", "Sim", "1,5 s"},
                        {"ru", "Русский", "Вкл.", "1,5 с"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.language);
    game->tap("CornerLanguage");
    EXPECT_EQ(game::stored_language(game->engine()), step.language);
    EXPECT_EQ(text_of(*game, "CornerLanguageText"), step.shown);
    EXPECT_EQ(text_of(*game, "CornerSoundText"), step.on);
    EXPECT_EQ(text_of(*game, "CornerScanSpeed"), step.speed);
  }
  // The seventh tap, after six languages, leaves no stored language at all rather than a value
  // that stands for the device's.
  game->tap("CornerLanguage");
  EXPECT_FALSE(game::stored_language(game->engine()).has_value());
  EXPECT_EQ(text_of(*game, "CornerLanguageText"), "Device's language");
}

TEST_F(GrownUpsCorner, OpensOnlyThroughTheGateAndGoesBackByItsButtonOrTheBackKey) {
  auto game = start_game();
  game->tap("GrownUpsButton");
  EXPECT_FALSE(game->object("GrownUpsCorner").active_in_hierarchy());
  test::answer_gate_wrong(*game);
  game->step();
  EXPECT_FALSE(game->object("GrownUpsCorner").active_in_hierarchy());

  open_corner(*game);
  // Only the corner's controls take the focus while it is open.
  for (const platform::GameObject* o : game->engine().focus().targets()) {
    // `rfind` with position 0 can match at the start of the name alone, so this is a starts-with
    // test, and a new focusable control in the corner needs a name beginning with Corner.
    EXPECT_EQ(o->name().rfind("Corner", 0), 0u) << o->name() << " is focusable behind the corner";
  }
  game->tap("CornerBack");
  game->step();
  EXPECT_FALSE(game->object("GrownUpsCorner").active_in_hierarchy());

  open_corner(*game);
  // The exit dialog is told by the x of `pop`: it is noted before the key press and must be
  // unchanged 1.6 s later, which shows that the key closed the corner without also acting on the
  // menu behind it.
  const float parked_x = game->object("pop").position().x;
  game->press_key(platform::InputEvent::Key::Escape);
  game->run_for(1.6);
  EXPECT_FALSE(game->object("GrownUpsCorner").active_in_hierarchy());
  EXPECT_FLOAT_EQ(game->object("pop").position().x, parked_x) << "the exit dialog came up";
}

TEST_F(GrownUpsCorner, HidesTheMenusBannerWhileOpenSoItsHeadingAndWayBackShow) {
  auto game = start_game();
  // Checked first, as the later test for no banner would pass without meaning if the menu had none
  // to hide.
  ASSERT_TRUE(game->engine().ads().banner_shown().has_value()) << "the menu shows its banner";
  open_corner(*game);
  game->step();
  EXPECT_FALSE(game->engine().ads().banner_shown().has_value());
  game->tap("CornerBack");
  game->step();
  EXPECT_TRUE(game->engine().ads().banner_shown().has_value()) << "back on the menu";
}

TEST_F(GrownUpsCorner, SoundIsTheSoundButtonsSettingAndSurvivesARestart) {
  auto game = start_game();
  open_corner(*game);
  EXPECT_EQ(text_of(*game, "CornerSoundText"), "On");
  game->tap("CornerSound");
  EXPECT_TRUE(game->engine().audio().muted());
  EXPECT_EQ(text_of(*game, "CornerSoundText"), "Off");
  EXPECT_EQ(game->object("SoundToggle").get<platform::Sprite>().image,
            game::SoundToggle::kSoundOffImage);
  game.reset();

  game = start_game();
  // Read before the corner opens, so the mute has to come from the start-up and not from showing
  // the setting.
  EXPECT_TRUE(game->engine().audio().muted());
  open_corner(*game);
  EXPECT_EQ(text_of(*game, "CornerSoundText"), "Off");
}

/// The game seconds between the ring's moves while it scans the menu.
std::vector<double> ring_moves(test::GameHarness& game, int moves) {
  // Collects the time of each focus change and returns the differences. A change is timed by the
  // frame in which it is seen, so callers allow for about a frame of error.
  std::vector<double> at;
  const platform::GameObject* last = game.engine().focus().focused();
  game.run_until(
      [&] {
        const platform::GameObject* now = game.engine().focus().focused();
        if (now != last) at.push_back(game.engine().time().time);
        last = now;
        // n gaps need n + 1 moves: for 3 gaps it waits for 4. The wait before the first move is
        // left out, as the ring may already be partway through its interval. If 60 s pass first,
        // the result is shorter, which the callers' size check catches.
        return static_cast<int>(at.size()) > moves;
      },
      60);
  std::vector<double> gaps;
  for (std::size_t k = 1; k < at.size(); ++k) gaps.push_back(at[k] - at[k - 1]);
  return gaps;
}

TEST_F(GrownUpsCorner, ScanningAndItsSpeedSurviveARestartAndSetTheRingsPace) {
  auto game = start_game();
  open_corner(*game);
  EXPECT_EQ(text_of(*game, "CornerScanText"), "Off");
  EXPECT_EQ(text_of(*game, "CornerScanSpeed"), "1.5 s");
  game->tap("CornerScan");
  EXPECT_TRUE(game->engine().focus().scanning());
  // Each tap is worth 0.5 s: 1.5 + 3 * 0.5 = 3.
  for (int k = 0; k < 3; ++k) game->tap("CornerScanSlower");
  EXPECT_EQ(text_of(*game, "CornerScanSpeed"), "3 s");
  // The speed stays within 1 to 5 s.
  for (int k = 0; k < 10; ++k) game->tap("CornerScanSlower");
  EXPECT_EQ(text_of(*game, "CornerScanSpeed"), "5 s");
  // Ten taps from 3 s stopped at 5, and four back give 5 - 4 * 0.5 = 3. Had the surplus taps been
  // counted, the sum would be 8 - 2 = 6, still shown as 5.
  for (int k = 0; k < 4; ++k) game->tap("CornerScanFaster");
  EXPECT_EQ(text_of(*game, "CornerScanSpeed"), "3 s");
  game.reset();

  game = start_game();
  EXPECT_TRUE(game->engine().focus().scanning());
  const double frame = game->dt();
  const std::vector<double> gaps = ring_moves(*game, 3);
  ASSERT_EQ(gaps.size(), 3u);
  for (const double gap : gaps) EXPECT_NEAR(gap, 3.0, frame * 1.5);
}

TEST_F(GrownUpsCorner, ScanSpeedIsFastestAtOneSecond) {
  auto game = start_game();
  open_corner(*game);
  game->tap("CornerScan");
  // From 1.5 s the first tap reaches 1 s and the other four must change nothing.
  for (int k = 0; k < 5; ++k) game->tap("CornerScanFaster");
  EXPECT_EQ(text_of(*game, "CornerScanSpeed"), "1 s");
  game->tap("CornerBack");
  game->step();
  const double frame = game->dt();
  const std::vector<double> gaps = ring_moves(*game, 3);
  ASSERT_EQ(gaps.size(), 3u);
  for (const double gap : gaps) EXPECT_NEAR(gap, 1.0, frame * 1.5);
}

/// When a level played on this store times out; none within `watch` seconds.
std::optional<double> time_out_of_level_one(platform::PreferenceStore& prefs, double watch) {
  test::LevelPlay play(1, &prefs);
  test::GameHarness& game = play.game();
  const double start = game.engine().time().time;
  if (!game.run_until([&] { return !play.controller().mb; }, watch)) return std::nullopt;
  return game.engine().time().time - start;
}

TEST_F(GrownUpsCorner, MoreTimeSurvivesARestartAndSlowsOrStopsTheLevelClock) {
  struct Case {
    int taps;  ///< on the clock button, from the normal pace
    const char* shown;
    std::optional<double> time_out;
    const char* picture;  ///< on the clock face; empty: none
  };
  const Case cases[] = {
      {0, "Normal", kNormalTimeOut, ""},
      {1, "1.5 times slower", kNormalTimeOut * 1.5, "sprites/clock_slower.svg"},
      {2, "2 times slower", kNormalTimeOut * 2, "sprites/clock_slower.svg"},
      {3, "No time limit", std::nullopt, "sprites/clock_no_limit.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // A store per case instead of the fixture's, so that the taps count from the normal pace each
    // time.
    platform::MemoryPreferenceStore prefs;
    {
      // The inner scope ends this game before the level starts, so the pace has to reach the level
      // through the store.
      test::GameHarness game({.scene = 0, .prefs = &prefs});
      game.run_for(kMenuSettle);
      open_corner(game);
      for (int k = 0; k < c.taps; ++k) game.tap("CornerClock");
      EXPECT_EQ(text_of(game, "CornerClockText"), c.shown);
    }
    {
      test::LevelPlay play(1, &prefs);
      play.game().run_for(0.1);
      platform::GameObject& face = play.game().object("ClockPace");
      const bool pictured = *c.picture != '\0';
      EXPECT_EQ(face.active_self(), pictured);
      if (pictured) {
        EXPECT_EQ(face.get<platform::Sprite>().image, c.picture);
      }
      EXPECT_EQ(text_of(play.game(), "MinuteText"), "2");
    }
    const std::optional<double> out =
        time_out_of_level_one(prefs, c.time_out ? *c.time_out + 5 : kNoLimitWatch);
    // ASSERT, because the dereference of `c.time_out` below is valid just when both have a value.
    ASSERT_EQ(out.has_value(), c.time_out.has_value());
    if (out) {
      EXPECT_NEAR(*out, *c.time_out, kTimeOutSlack);
    }
  }
}

}  // namespace
