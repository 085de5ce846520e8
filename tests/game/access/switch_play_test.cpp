// Whole levels by one switch: a flawless switch user, who presses Space the
// moment the scanning ring rests on something that moves the level on,
// finishes every level at the default scanning speed once a grown-up has
// given the clock more time (at the normal pace the clock is too short for
// some levels: the whole of level 8 takes such a player about 202 s of 183).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/controller/level_controller.hpp"
#include "game/controller/level_names.hpp"
#include "game/level_data/level_data.hpp"
#include "game/level_data/level_table.hpp"
#include "game/state/play_settings.hpp"
#include "game/state/scene_numbers.hpp"
#include "platform/core/object.hpp"
#include "platform/input/focus.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/time/game_time.hpp"
#include "support/game_harness.hpp"

namespace {

using Key = platform::InputEvent::Key;
using platform::GameObject;

/// A switch user working with a tool presses again this soon, well within
/// the time the ring rests on the place just chosen.
constexpr double kPressPace = 0.4;
/// Longer than the level clock runs at its slowest.
constexpr double kLongestLevel = 2 * 183.0 + 10;

/// What a flawless switch user does in one frame: with nothing held, Space
/// the moment the ring comes to rest on anything that moves the level on
/// (everything it offers but the hint, the sound and the home button); with something
/// held, Space on each place offered other than the one it came from.
class SwitchUser {
 public:
  explicit SwitchUser(test::GameHarness& game) : game_(game) {}

  /// Acts on this frame.
  void act() {
    platform::Focus& focus = game_.engine().focus();
    const double now = game_.engine().time().time;
    if (now < ready_at_) return;
    if (const GameObject* held = focus.held()) {
      if (held != held_) {
        held_ = held;
        home_ = {held->position().x, held->position().y};
      }
      const auto place = focus.offered_place();
      if (place && !(*place == home_)) press(now);
      return;
    }
    held_ = nullptr;
    const GameObject* on = focus.focused();
    if (on == nullptr || on == last_) return;
    last_ = on;
    if (on->name() == game::names::kHint || on->name() == "SoundToggle" ||
        on->name() == game::names::kHomeButton) {
      return;
    }
    press(now);
  }

  [[nodiscard]] int presses() const { return presses_; }

 private:
  void press(double now) {
    game_.press_key(Key::Space);
    ++presses_;
    last_ = game_.engine().focus().focused();
    ready_at_ = now + kPressPace;
  }

  test::GameHarness& game_;
  const GameObject* last_ = nullptr;
  const GameObject* held_ = nullptr;
  platform::Vec2 home_{};
  double ready_at_ = 0;
  int presses_ = 0;
};

struct Outcome {
  bool complete = false;
  double seconds = 0;
  int presses = 0;
  int score = 0;
};

/// Plays the level by switch on a store with scanning on and the clock at `pace`.
Outcome play_by_switch(int level, game::ClockPace pace) {
  platform::MemoryPreferenceStore prefs;
  prefs.set_int(game::kScanningKey, 1);
  game::set_clock_pace(prefs, pace);
  test::GameHarness game({.scene = game::scene_of_level(level), .prefs = &prefs});
  EXPECT_TRUE(game.engine().focus().scanning()) << "the stored setting is read at start";
  EXPECT_DOUBLE_EQ(game.engine().focus().scan_seconds(), platform::Focus::kScanSeconds);
  game.step();
  const std::string controller(game::level_data(level).scene.controller);
  auto* level_controller = game.behaviour<game::LevelController>(controller);
  const int completion = game::level_data(level).monitor.completion_score;
  SwitchUser user(game);
  const double start = game.engine().time().time;
  Outcome outcome;
  game.run_until(
      [&] {
        user.act();
        outcome.score = game.state().ScoreCounter;
        return !level_controller->mb;
      },
      kLongestLevel);
  outcome.complete = outcome.score >= completion && !game.logged(" Reload Scene ");
  outcome.seconds = game.engine().time().time - start;
  outcome.presses = user.presses();
  return outcome;
}

class SwitchPlay : public testing::TestWithParam<int> {};

TEST_P(SwitchPlay, FinishesTheLevelWithTheClockTwiceAsSlowAndWithoutLimit) {
  for (const game::ClockPace pace : {game::ClockPace::Slowest, game::ClockPace::NoLimit}) {
    const Outcome out = play_by_switch(GetParam(), pace);
    EXPECT_TRUE(out.complete) << "pace " << static_cast<int>(pace) << ": score " << out.score
                              << " after " << out.seconds << " s and " << out.presses << " presses";
  }
}

std::string level_name(const testing::TestParamInfo<int>& info) {
  return "Level" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, SwitchPlay, testing::Range(1, game::kLevelCount + 1),
                         level_name);

}  // namespace
