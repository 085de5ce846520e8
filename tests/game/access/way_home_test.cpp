// The way from a level back to the main menu by one switch or by keys: the
// home button at the end of each round of the scanning ring, the back key in
// every mode, and the question in between, played on the real level scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/controller/level_controller.hpp"
#include "game/controller/level_names.hpp"
#include "game/level_data/level_list.hpp"
#include "game/level_data/level_table.hpp"
#include "game/state/play_settings.hpp"
#include "game/state/scene_numbers.hpp"
#include "platform/core/object.hpp"
#include "platform/input/focus.hpp"
#include "platform/prefs/preference_store.hpp"
#include "support/game_harness.hpp"

namespace {

using Key = platform::InputEvent::Key;
using platform::GameObject;
namespace names = game::names;

/// Long enough for the ring to go round a level's start screen a few times.
constexpr double kRounds = 60.0;
/// Longer than a few steps of the clock.
constexpr double kClockSteps = 3.0;

/// Buttons that come at the end of a round of the scanning ring in a level.
const std::set<std::string> kRoundEnd = {std::string(names::kHomeButton), "SoundToggle",
                                         std::string(names::kHint)};
const std::set<std::string> kAnswers = {std::string(names::kHomeYes), std::string(names::kHomeNo)};

std::string name_of(const GameObject* object) {
  return object != nullptr ? object->name() : std::string();
}

class WayHome : public testing::Test {
 protected:
  /// Opens `level` on a store where a grown-up turned scanning on, or off.
  void open_level(int level, bool scanning) {
    prefs_.set_int(game::kScanningKey, scanning ? 1 : 0);
    game_.emplace(test::HarnessOptions{.scene = game::scene_of_level(level), .prefs = &prefs_});
    game_->step();
  }

  test::GameHarness& game() { return *game_; }
  platform::Focus& focus() { return game_->engine().focus(); }
  bool question_open() { return game_->object(names::kHomeDialog).active_self(); }

  std::vector<std::string> target_names() {
    std::vector<std::string> out;
    for (const GameObject* o : focus().targets()) out.push_back(o->name());
    return out;
  }

  /// Scanning: waits until the ring rests on `name`.
  bool ring_reaches(const std::string& name) {
    return game_->run_until([&] { return name_of(focus().focused()) == name; }, kRounds);
  }

  /// Scanning: waits until the ring has been on the level's task (the
  /// trash, once the bin is in) and comes round to the home button.
  bool ring_comes_round_to_home() {
    const bool on_task =
        game_->run_until([&] { return !kRoundEnd.contains(name_of(focus().focused())); }, kRounds);
    return on_task && ring_reaches(std::string(names::kHomeButton));
  }

  /// Scanning: Space on the home button, which opens the question.
  void ask_from_the_home_button() {
    ASSERT_TRUE(ring_comes_round_to_home());
    game_->press_key(Key::Space);
    ASSERT_TRUE(question_open());
  }

  game::LevelController& controller() {
    return *game_->behaviour<game::LevelController>(game::level_data(1).scene.controller);
  }

  platform::MemoryPreferenceStore prefs_;
  std::optional<test::GameHarness> game_;
};

TEST_F(WayHome, TheScanningRingReachesHomeAtTheEndOfARoundAndSpaceAsksFirst) {
  open_level(1, true);
  ASSERT_TRUE(ring_comes_round_to_home());
  // Everything the task needs comes before it; only the other round-end buttons after.
  const std::vector<std::string> round = target_names();
  bool past_the_task = false;
  for (const std::string& name : round) {
    if (kRoundEnd.contains(name)) {
      past_the_task = true;
    } else {
      EXPECT_FALSE(past_the_task) << name << " comes after the round-end buttons";
    }
  }
  EXPECT_GT(round.size(), kRoundEnd.size()) << "the level offers nothing but the corner";
  game().press_key(Key::Space);
  EXPECT_TRUE(question_open());
  EXPECT_EQ(game().engine().scene(), game::scene_of_level(1)) << "one press does not leave";
}

TEST_F(WayHome, WhileTheQuestionIsOpenTheRingOffersOnlyItsAnswers) {
  open_level(1, true);
  ask_from_the_home_button();
  std::set<std::string> seen;
  game().run_until(
      [&] {
        seen.insert(name_of(focus().focused()));
        return false;
      },
      4 * platform::Focus::kScanSeconds);
  EXPECT_EQ(seen, kAnswers);
}

TEST_F(WayHome, YesLeadsToTheMainMenu) {
  open_level(1, true);
  ask_from_the_home_button();
  ASSERT_TRUE(ring_reaches(std::string(names::kHomeYes)));
  game().press_key(Key::Space);
  game().step();
  EXPECT_EQ(game().engine().scene(), game::kMainMenuScene);
}

TEST_F(WayHome, NoClosesTheQuestionAndTheLevelGoesOn) {
  open_level(1, true);
  ask_from_the_home_button();
  ASSERT_TRUE(ring_reaches(std::string(names::kHomeNo)));
  game().press_key(Key::Space);
  EXPECT_FALSE(question_open());
  const int seconds = controller().s;
  game().run_for(kClockSteps);
  EXPECT_EQ(game().engine().scene(), game::scene_of_level(1));
  EXPECT_TRUE(controller().mb);
  EXPECT_NE(controller().s, seconds) << "the clock stands still";
  // The ring goes on over the level, the task's targets included.
  const std::vector<std::string> after = target_names();
  EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                          [](const std::string& name) { return !kRoundEnd.contains(name); }));
}

// The back key asks in every mode, and answers no when asked again; yes by
// the keys leads home as the switch does.
class WayHomeByBackKey : public WayHome, public testing::WithParamInterface<bool> {};

TEST_P(WayHomeByBackKey, OpensTheQuestionWithTheKeysInsideItAndClosesItAgain) {
  open_level(1, GetParam());
  game().press_key(Key::Escape);
  ASSERT_TRUE(question_open());
  for (int tab = 0; tab < 3; ++tab) {
    game().press_key(Key::Tab);
    EXPECT_TRUE(kAnswers.contains(name_of(focus().focused())))
        << "Tab reached '" << name_of(focus().focused()) << "'";
  }
  game().press_key(Key::Escape);
  EXPECT_FALSE(question_open());
  EXPECT_EQ(game().engine().scene(), game::scene_of_level(1));
  EXPECT_TRUE(controller().mb);
}

TEST_P(WayHomeByBackKey, EnterOnYesLeadsToTheMainMenu) {
  open_level(1, GetParam());
  game().press_key(Key::Escape);
  ASSERT_TRUE(game().run_until(
      [&] {
        if (name_of(focus().focused()) == names::kHomeYes) return true;
        game().press_key(Key::Tab);
        return false;
      },
      kClockSteps));
  game().press_key(Key::Enter);
  game().step();
  EXPECT_EQ(game().engine().scene(), game::kMainMenuScene);
}

INSTANTIATE_TEST_SUITE_P(Modes, WayHomeByBackKey, testing::Bool(),
                         [](const auto& row) { return row.param ? "Scanning" : "Touch"; });

TEST_F(WayHome, OverTheTimeOutCardTheQuestionTakesTheKeysAndHandsThemBack) {
  open_level(1, false);
  controller().ReloadScene();
  game().run_for(1.0);
  game().press_key(Key::Escape);
  ASSERT_TRUE(question_open());
  for (const std::string& name : target_names()) EXPECT_TRUE(kAnswers.contains(name)) << name;
  game().press_key(Key::Escape);
  const std::vector<std::string> after = target_names();
  EXPECT_EQ(after, std::vector<std::string>{std::string(names::kReplayButton)})
      << "the time-out card keeps the keys again";
}

// Every level has the home button, shown only while the ring scans.
class WayHomeInEveryLevel : public WayHome, public testing::WithParamInterface<int> {};

TEST_P(WayHomeInEveryLevel, TheHomeButtonShowsWhileScanningAndNeverInTouchPlay) {
  for (const bool scanning : {false, true}) {
    open_level(GetParam(), scanning);
    game().run_for(1.0);
    const GameObject* button = game().engine().find(names::kHomeButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->active_in_hierarchy(), scanning) << "scanning " << scanning;
    const std::vector<std::string> targets = target_names();
    EXPECT_EQ(std::find(targets.begin(), targets.end(), names::kHomeButton) != targets.end(),
              scanning)
        << "scanning " << scanning;
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, WayHomeInEveryLevel, testing::Range(1, game::kLevelCount + 1),
                         [](const auto& row) { return "Level" + std::to_string(row.param); });

}  // namespace
