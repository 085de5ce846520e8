// The first step's cue on a real level: a still child is shown, by a hand
// gliding from a piece of trash to the bin, what to do; a touch hides it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/controller/level_names.hpp"
#include "game/levels/level_play.hpp"
#include "platform/core/object.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"

namespace {

namespace names = game::names;
using test::LevelPlay;

constexpr double kStill = 4;  // seconds without a touch before the hand shows
constexpr double kOneShowing = 2.5;

float hand_alpha(test::GameHarness& game) {
  return game.object("TrashHint").get<platform::Sprite>().color.a;
}

/// Over one showing: how bright the hand got, and how near the bin's top it came.
struct Showing {
  float brightest = 0;
  float nearest_to_bin = 1e9f;
};

Showing watch(LevelPlay& play) {
  test::GameHarness& game = play.game();
  const platform::Vec3 bin = game.object(names::kBasket).position();
  Showing seen;
  const double until = game.engine().time().time + kOneShowing;
  while (game.engine().time().time < until) {
    game.step();
    const float alpha = hand_alpha(game);
    seen.brightest = std::max(seen.brightest, alpha);
    if (alpha <= 0) continue;
    const platform::Vec3 hand = game.object("TrashHint").position();
    seen.nearest_to_bin = std::min(seen.nearest_to_bin, std::hypot(hand.x - bin.x, hand.y - bin.y));
  }
  return seen;
}

TEST(TrashHint, AStillChildIsShownTheWayToTheBinUntilTheyTouch) {
  LevelPlay play(1);
  test::GameHarness& game = play.game();
  const std::string first = names::numbered(play.data().scene.trash_prefix, 1);
  ASSERT_TRUE(game.run_until([&] { return play.has_behaviour(first, names::kPulseEffect); }, 3));
  game.run_for(kStill - 0.5);
  EXPECT_EQ(hand_alpha(game), 0) << "shown before the child had a moment";

  game.run_for(0.6);
  const Showing shown = watch(play);
  EXPECT_GT(shown.brightest, 0.9f);
  EXPECT_LT(shown.nearest_to_bin, 1.0f) << "the hand does not go to the bin";

  // A touch hides it, and the wait starts again.
  game.press({0, -3});
  game.step();
  EXPECT_EQ(hand_alpha(game), 0);
  game.release({0, -3});
  game.run_for(kStill - 0.5);
  EXPECT_EQ(hand_alpha(game), 0);

  // With every piece in the bin there is nothing left to show.
  play.land_all_trash();
  game.run_for(kStill + 0.5);
  EXPECT_EQ(watch(play).brightest, 0);
}

}  // namespace
