// What answers the child's work on the real level scenes: points shown where
// they are won, the water level that falls and rises, and the celebration at
// the end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/controller/level_names.hpp"
#include "game/effects/score_popups.hpp"
#include "game/levels/level_play.hpp"
#include "game/state/scoring.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"

namespace {

namespace names = game::names;
using platform::GameObject;
using test::LevelPlay;

/// The badge that shows `label`, if one is shown.
GameObject* badge_showing(test::GameHarness& game, const std::string& label) {
  for (GameObject* badge : game.object(game::ScorePopups::kObject).children()) {
    // A badge with alpha 0 counts as not shown, whatever label its text still holds.
    if (badge->get<platform::Sprite>().color.a <= 0) continue;
    // The label is a text on a child of the badge, and a child without a text is passed over.
    for (GameObject* child : badge->children()) {
      const auto* text = child->find<platform::TextMesh>();
      if (text != nullptr && text->text == label) return badge;
    }
  }
  return nullptr;
}

// Follows one award through its whole flight: the score changes at the call, the badge rises 0.3 s
// later, and 1.5 s after the award it has reached the score and gone.
TEST(ScorePopups, PointsRiseWhereTheyAreWonAndFlyToTheScore) {
  LevelPlay play(3);
  test::GameHarness& game = play.game();
  const platform::Vec2 won{-2.0f, -1.0f};
  // No frame runs between the award and the score check, so the score cannot be waiting for the
  // badge to arrive.
  game::award_points(game.engine(), 20, won);
  EXPECT_EQ(play.score(), 20) << "the score changes at once";

  game.run_for(0.3);
  GameObject* badge = badge_showing(game, "+20");
  ASSERT_NE(badge, nullptr) << "no +20 badge";
  const platform::Vec3 rising = badge->position();
  EXPECT_NEAR(rising.x, won.x, 0.01f);
  EXPECT_GT(rising.y, won.y) << "it rises from the place";

  game.run_for(1.2);
  const platform::Vec3 score = game.object("ScoreText").position();
  // The badge is read through the pointer found earlier, because a search by label no longer finds
  // it once it has faded.
  EXPECT_NEAR(badge->position().x, score.x, 0.01f);
  EXPECT_NEAR(badge->position().y, score.y, 0.01f);
  EXPECT_EQ(badge_showing(game, "+20"), nullptr) << "it stays after reaching the score";
  EXPECT_EQ(play.score(), 20);
}

// Landing the trash must set off both answers, the badge and the sparkles, at the bin's place and
// not where the pieces lay.
TEST(ScorePopups, TrashLandingShowsItsPointsAndSparklesAtTheBin) {
  LevelPlay play(1);
  test::GameHarness& game = play.game();
  const std::string first = names::numbered(play.data().scene.trash_prefix, 1);
  // Waits up to 3 s for the first piece to pulse before the pieces are landed.
  ASSERT_TRUE(game.run_until([&] { return play.has_behaviour(first, names::kPulseEffect); }, 3));
  play.land_all_trash();
  game.step();
  const platform::Vec3 bin = game.object(names::kBasket).position();
  GameObject* badge = badge_showing(game, "+10");
  ASSERT_NE(badge, nullptr);
  // Only x is compared, as the badge is already rising from the bin.
  EXPECT_LT(std::abs(badge->position().x - bin.x), 1.0f) << "the points are not at the bin";
  GameObject& sparkles = game.object(names::kBinBurst);
  EXPECT_TRUE(sparkles.get<platform::ParticleSystem>().is_playing());
  // The sparkles must be centred on the bin sideways, but may sit up to one unit above or below
  // its middle.
  EXPECT_LT(std::abs(sparkles.position().x - bin.x), 0.01f) << "the sparkles are not at the bin";
  EXPECT_LT(std::abs(sparkles.position().y - bin.y), 1.0f) << "the sparkles are not at the bin";
}

TEST(WaterLevel, TheSurfaceSinksWithTheWaterAsThePoolIsPumpedOut) {
  LevelPlay play(2);
  test::GameHarness& game = play.game();
  // The stages are played in this order, and the && stops at the first that fails, so the pump is
  // not waited for on an unfinished level.
  ASSERT_TRUE(play.play_trash() && play.play_mop() && play.play_net());
  ASSERT_TRUE(play.wait_for_tap(names::kPump, 6));
  GameObject& water = game.object(play.data().scene.pool_water);
  GameObject& surface = game.object("WaterSurface");
  // A copy taken before the pump is tapped, for comparing with the place halfway through the
  // draining.
  const platform::Vec3 floor = surface.position();
  game.tap(names::kPump);
  game.run_for(1.5);  // half of the 3 s draining
  const float level = water.local_scale().y;
  // The range proves that the water is caught partway, neither full nor empty, while leaving room
  // for a draining that is not even.
  ASSERT_GT(level, 0.2f);
  ASSERT_LT(level, 0.8f);
  EXPECT_FLOAT_EQ(surface.local_scale().y, level) << "the surface is not at the water's level";
  EXPECT_FLOAT_EQ(surface.local_scale().x, 1.0f) << "the surface narrows instead of sinking";
  // Sinking is done by the vertical scale alone; a position that moved as well would lift the
  // surface off the floor or push it through.
  EXPECT_EQ(surface.position().y, floor.y) << "the surface leaves the pool floor";
}

// The end is announced directly through the controller, so the level need not be played. The
// mascot waits at scale 0 and has grown to 1 by 1.3 s after the call.
TEST(Celebration, TheMascotPopsUpOnceWithTheNextButton) {
  LevelPlay play(4);
  test::GameHarness& game = play.game();
  GameObject& mascot = game.object("CheerMascot");
  EXPECT_FLOAT_EQ(mascot.local_scale().x, 0.0f) << "shown before the level is done";
  play.controller().NextCome();
  game.run_for(0.3);
  EXPECT_TRUE(game.object(names::kCelebration).get<platform::AudioSource>().is_playing());
  game.run_for(1.0);
  EXPECT_FLOAT_EQ(mascot.local_scale().x, 1.0f);
  // The level announces its end twice; the second time changes nothing.
  play.controller().NextCome();
  // Looked at before another frame runs: a second pop would have left a running tween on the
  // mascot.
  EXPECT_TRUE(game.engine().tweens().running(mascot).empty());
}

TEST(Celebration, TheLastLevelEndsOnACardWithItsButtons) {
  LevelPlay play(10);
  // Played through to the end, unlike the mascot's test, so that the card comes up the way it does
  // in a real game.
  ASSERT_TRUE(play.play_to_end());
  test::GameHarness& game = play.game();
  game.run_for(1.5);
  GameObject& card = game.object("EndCard");
  // Full scale matters for the checks below, which take the sprite's size as the card's size on
  // screen.
  EXPECT_FLOAT_EQ(card.local_scale().x, 1.0f);
  const auto* picture = card.find<platform::Sprite>();
  ASSERT_NE(picture, nullptr);
  const platform::Vec3 centre = card.position();
  for (const game::EndButton& button : play.data().end.buttons) {
    const platform::Vec3 at = game.object(button.name).position();
    if (button.for_grown_ups) {
      // Set apart from the child's buttons, so that it is not taken for an award.
      EXPECT_GT(std::abs(at.x - centre.x), picture->size.x / 2) << button.name << " is on the card";
      continue;
    }
    // A button is on the card when its centre lies within half the card's width and half its
    // height of the card's centre.
    EXPECT_LT(std::abs(at.x - centre.x), picture->size.x / 2) << button.name << " is off the card";
    EXPECT_LT(std::abs(at.y - centre.y), picture->size.y / 2) << button.name << " is off the card";
    // Being inside the card's edges is not enough: with a lower sorting order the button would be
    // drawn behind the picture.
    EXPECT_GT(game.object(button.name).get<platform::Sprite>().sorting_order,
              picture->sorting_order)
        << button.name << " is under the card";
  }
}

}  // namespace
