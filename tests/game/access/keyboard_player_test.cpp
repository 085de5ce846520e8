// Level 1 played with the keys the way a child plays it, counting the
// presses: Tab to what the task needs next, Enter to take it, Tab to carry it
// to the place it goes, Space to put it down or to wipe once more. And the
// keys' finer points on the real level: where the focus goes when the bin
// takes a piece, Space putting down, a held arrow waiting before it glides,
// the time-out card keeping the focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/controller/level_names.hpp"
#include "game/state/scene_numbers.hpp"
#include "game/tools/trash_levels.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/input/focus.hpp"
#include "platform/ui/buttons.hpp"
#include "support/game_harness.hpp"

namespace {

using Key = platform::InputEvent::Key;
using platform::GameObject;
namespace names = game::names;

/// A child who can read the screen presses about once a second; the game
/// gets this long after each press to answer it (a tween, a landing).
constexpr double kAfterPress = 0.25;
/// While nothing on screen is for the task (the water running out), wait this long.
constexpr double kWait = 0.5;
/// The issue of the round: level 1 by the keys in at most this many presses.
constexpr int kMostPresses = 250;
/// A run that goes past this many presses is stuck, not slow.
constexpr int kGiveUp = 1000;
constexpr double kMaxLevelSeconds = 400;
constexpr double kBinArrival = 4.0;
/// One round of the scan over everything level 1 shows, and then some.
constexpr double kMaxScanRound = 40.0;

std::size_t places_to_go(const GameObject& object) {
  std::size_t count = 0;
  for (const platform::Behaviour* b : object.behaviours()) {
    if (b->is_live()) count += b->drop_places().size();
  }
  return count;
}

bool drags(const GameObject& object) {
  const std::vector<platform::Behaviour*> all = object.behaviours();
  return std::any_of(all.begin(), all.end(), [](const platform::Behaviour* b) {
    return b->is_live() && b->moves_with_pointer();
  });
}

/// What a child takes up next: something to drag, or a button of the task
/// (not the corner buttons, not a locked one).
bool for_the_task(const GameObject& object) {
  const auto* tap = object.find<platform::TapButton>();
  if (tap != nullptr) return tap->enabled() && !tap->scan_at_round_end;
  return drags(object);
}

class KeyboardPlayer : public testing::Test {
 protected:
  platform::Focus& focus() { return game_.engine().focus(); }
  std::string focused_name() {
    const GameObject* o = focus().focused();
    return o != nullptr ? o->name() : std::string();
  }

  void press(Key key) {
    game_.press_key(key);
    ++presses_;
    game_.run_for(kAfterPress);
  }

  bool level_done() {
    const auto* next = game_.object("Next").find<platform::TapButton>();
    return game_.object("Next").active_in_hierarchy() && next != nullptr && next->enabled();
  }

  /// One decision of the player: a press, or a wait when nothing is for the task.
  void play_one() {
    if (const GameObject* held = focus().held()) {
      const std::size_t places = places_to_go(*held);
      if (!at_place_ || places < places_then_) {
        // Not yet at a place, or the one it was at is done: on to the next.
        at_place_ = places > 0;
        places_then_ = places;
        press(Key::Tab);
      } else {
        press(Key::Space);
      }
      return;
    }
    at_place_ = false;
    const std::vector<GameObject*> all = focus().targets();
    if (std::none_of(all.begin(), all.end(),
                     [](const GameObject* o) { return for_the_task(*o); })) {
      game_.run_for(kWait);
      return;
    }
    const GameObject* on = focus().focused();
    press(on != nullptr && for_the_task(*on) ? Key::Enter : Key::Tab);
  }

  test::GameHarness game_;
  int presses_ = 0;
  bool at_place_ = false;
  std::size_t places_then_ = 0;
};

TEST_F(KeyboardPlayer, FinishesLevelOneInAFewHundredPresses) {
  game_.load(game::scene_of_level(1));
  const bool done = game_.run_until(
      [&] {
        if (level_done() || presses_ > kGiveUp) return true;
        play_one();
        return false;
      },
      kMaxLevelSeconds);
  ASSERT_TRUE(done && level_done()) << "after " << presses_ << " presses";
  EXPECT_LE(presses_, kMostPresses);
  RecordProperty("presses", presses_);
}

// The keys on a piece of trash, on the real level. The fixture starts with
// the focus on a piece.
class KeysOnTrash : public KeyboardPlayer {
 protected:
  void SetUp() override {
    game_.load(game::scene_of_level(1));
    game_.run_for(kBinArrival);
    for (int i = 0; i < kMaxTabs && !is_piece(focused_name()); ++i) game_.press_key(Key::Tab);
    ASSERT_TRUE(is_piece(focused_name()));
  }
  static bool is_piece(const std::string& name) {
    const std::string_view prefix = game::trash_levels()[0].prefix;
    return name.rfind(prefix, 0) == 0 && name.size() > prefix.size();
  }
  static constexpr int kMaxTabs = 40;
};

TEST_F(KeysOnTrash, TabCarriesAPieceToTheBinAndTheFocusGoesOnToTheNextPiece) {
  const std::vector<GameObject*> order = focus().targets();
  GameObject* piece = focus().focused();
  const auto at = std::find(order.begin(), order.end(), piece);
  ASSERT_NE(at + 1, order.end());
  const GameObject* after = *(at + 1);

  game_.press_key(Key::Enter);
  ASSERT_EQ(focus().held(), piece);
  game_.press_key(Key::Tab);
  game_.run_for(kAfterPress);
  EXPECT_EQ(focus().held(), nullptr);
  ASSERT_NE(piece->parent(), nullptr);
  EXPECT_EQ(piece->parent()->name(), names::kBasket);
  // Where the child was: the next piece is focused, and Enter takes it.
  EXPECT_EQ(focus().focused(), after);
  game_.press_key(Key::Enter);
  EXPECT_EQ(focus().held(), after);
}

TEST_F(KeysOnTrash, SpacePicksUpAndPutsDownAsEnterDoes) {
  GameObject* piece = focus().focused();
  const platform::Vec3 home = piece->position();
  game_.press_key(Key::Space);
  ASSERT_EQ(focus().held(), piece);
  game_.press_key(Key::Left);
  EXPECT_LT(piece->position().x, home.x);
  game_.press_key(Key::Space);
  EXPECT_EQ(focus().held(), nullptr);
  game_.run_for(kAfterPress);
  EXPECT_FLOAT_EQ(piece->position().x, home.x);
}

TEST_F(KeysOnTrash, AHeldArrowStepsOnceAndGlidesOnlyAfterTheRepeatDelay) {
  GameObject* piece = focus().focused();
  game_.press_key(Key::Enter);
  const float start = piece->position().x;
  game_.key_down(Key::Right);
  game_.run_for(platform::Focus::kRepeatDelay * 0.75);
  const float one_step = piece->position().x - start;
  EXPECT_GT(one_step, 0);
  game_.run_for(platform::Focus::kRepeatDelay * 0.2);
  EXPECT_FLOAT_EQ(piece->position().x - start, one_step) << "no glide before the delay";
  game_.run_for(platform::Focus::kRepeatDelay);
  EXPECT_GT(piece->position().x - start, 2 * one_step);
  game_.key_up(Key::Right);
}

TEST_F(KeyboardPlayer, TheTimeOutCardKeepsTheFocusOnItsButton) {
  game_.load(game::scene_of_level(1));
  const platform::TapButton& replay = game_.object(names::kReplayButton).get<platform::TapButton>();
  ASSERT_TRUE(game_.run_until([&] { return replay.enabled(); }, kMaxLevelSeconds));
  game_.run_for(1);
  for (const bool back : {false, false, true, false}) {
    game_.press_key(Key::Tab, back);
    EXPECT_EQ(focused_name(), names::kReplayButton);
  }
}

TEST_F(KeysOnTrash, ScanningGoesOnFromTheLandedPieceAndLeavesTheCornerButtonsToTheEnd) {
  focus().set_scanning(true);
  game_.step();
  // One round: every piece before the corner buttons, and the ring on something at every frame.
  std::vector<std::string> stops;
  ASSERT_TRUE(game_.run_until(
      [&] {
        const std::string name = focused_name();
        EXPECT_FALSE(name.empty()) << "an empty step after " << stops.size() << " stops";
        if (stops.empty() || stops.back() != name) stops.push_back(name);
        return std::count(stops.begin(), stops.end(), std::string(names::kHint)) > 0 &&
               std::count(stops.begin(), stops.end(), "SoundToggle") > 0;
      },
      kMaxScanRound));
  const auto corner = std::find_if(stops.begin(), stops.end(), [](const std::string& n) {
    return n == names::kHint || n == "SoundToggle";
  });
  EXPECT_EQ(std::count_if(stops.begin(), corner, is_piece), game::trash_levels()[0].count)
      << "every piece comes before the corner buttons";

  // Space on a piece, Space at the bin: the ring goes on to the piece after it.
  ASSERT_TRUE(game_.run_until([&] { return is_piece(focused_name()); }, kMaxScanRound));
  const std::vector<GameObject*> order = focus().targets();
  const auto at = std::find(order.begin(), order.end(), focus().focused());
  ASSERT_TRUE(at + 1 != order.end() && is_piece((*(at + 1))->name()));
  const GameObject* after = *(at + 1);
  game_.press_key(Key::Space);
  ASSERT_NE(focus().held(), nullptr);
  const game::OpenRect& bin = game::trash_levels()[0].bin;
  ASSERT_TRUE(game_.run_until(
      [&] {
        const auto place = focus().offered_place();
        return place && bin.contains(place->x, place->y);
      },
      kMaxScanRound));
  game_.press_key(Key::Space);
  ASSERT_TRUE(game_.run_until([&] { return focus().held() == nullptr; }, kAfterPress));
  EXPECT_EQ(focus().focused(), after) << "the ring moves on in the frame the piece is let go";
}

}  // namespace
