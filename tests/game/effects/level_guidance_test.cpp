// What shows the child the next step, played on real level scenes: the stage
// buttons' looks (locked, open with an arrow at it, used, ticked once the
// stage is done), the faint outline of the next thing's place, and the hint
// card's picture of the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/controller/level_names.hpp"
#include "game/controller/stage.hpp"
#include "game/levels/level_play.hpp"
#include "platform/core/object.hpp"
#include "platform/render/sprite.hpp"

namespace {

namespace names = game::names;
using platform::GameObject;
using test::LevelPlay;

float alpha_of(GameObject* object) {
  const auto* sprite = object != nullptr ? object->find<platform::Sprite>() : nullptr;
  return sprite != nullptr ? sprite->color.a : -1;
}

/// How the mop button looks: its own shade and which of its marks show.
struct ButtonLook {
  float shade;
  bool lock;
  bool done;
  bool pointer;
};

ButtonLook look_of(LevelPlay& play) {
  GameObject& button = play.game().object(names::kMopButton);
  return {button.get<platform::Sprite>().color.r, alpha_of(button.find_child("ButtonLock")) > 0,
          alpha_of(button.find_child("ButtonDone")) > 0,
          alpha_of(button.find_child("ButtonPointer")) > 0};
}

// Level 1's stage buttons stand at the left edge, level 2's at the right.
class StageButtonLookTest : public testing::TestWithParam<int> {};

TEST_P(StageButtonLookTest, LockedThenOpenWithAnArrowThenUsed) {
  LevelPlay play(GetParam());
  const ButtonLook locked = look_of(play);
  EXPECT_LT(locked.shade, 1.0f);
  EXPECT_TRUE(locked.lock);
  EXPECT_FALSE(locked.done || locked.pointer);

  ASSERT_TRUE(play.play_trash());  // ends as the mop button opens
  play.game().step();
  const ButtonLook open = look_of(play);
  EXPECT_FLOAT_EQ(open.shade, 1.0f);
  EXPECT_TRUE(open.pointer);
  EXPECT_FALSE(open.lock || open.done);
  // The arrow is on the screen side of the button, pointing at it.
  GameObject& button = play.game().object(names::kMopButton);
  const float button_x = button.position().x;
  const float pointer_x = button.find_child("ButtonPointer")->position().x;
  EXPECT_LT(std::abs(pointer_x), std::abs(button_x));
  EXPECT_GT(std::abs(pointer_x - button_x), 0.5f);

  // Tapped, the mop comes out, but the wet spots are still there: no tick yet.
  play.game().tap(names::kMopButton);
  play.game().run_for(2);
  const ButtonLook used = look_of(play);
  EXPECT_LT(used.shade, 1.0f);
  EXPECT_FALSE(used.done || used.lock || used.pointer);

  // The last spot wiped, the mop is sent away and the stage is ticked off.
  play.wipe_all_spots();
  ASSERT_TRUE(play.wait_for_tap(names::kNetButton, 5));
  play.game().step();
  const ButtonLook finished = look_of(play);
  EXPECT_TRUE(finished.done);
  EXPECT_FALSE(finished.lock || finished.pointer);
}

INSTANTIATE_TEST_SUITE_P(LeftAndRight, StageButtonLookTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& level) {
                           return "Level" + std::to_string(level.param);
                         });

TEST(PlaceOutline, TheNextThingsPlaceShowsFaintlyUntilItIsPutBack) {
  LevelPlay play(1);
  ASSERT_TRUE(play.play_trash() && play.play_mop() && play.play_net() && play.play_pump() &&
              play.play_vacuum());
  test::GameHarness& game = play.game();
  game.step(2);
  const auto outline = [&](int k) {
    return alpha_of(game.object("Ar" + std::to_string(k) + "a").find_child("PlaceOutline"));
  };
  EXPECT_GT(outline(1), 0.0f) << "the first thing's place is not shown";
  EXPECT_LT(outline(1), 0.5f) << "the outline is not faint";
  EXPECT_FLOAT_EQ(outline(2), 0.0f) << "a place shows before its thing is released";
  // Nobody has touched the thing yet: the place marker itself is still hidden.
  EXPECT_FLOAT_EQ(game.object("Ar1a").get<platform::Sprite>().color.a, 0.0f);

  // Carried onto its place by the pointer: placed, and the next one shows.
  const platform::Vec3 from = game.object("Ar1").position();
  const platform::Vec3 to = game.object("Ar1a").position();
  game.drag({from.x, from.y}, {to.x, to.y});
  game.step(2);
  EXPECT_FLOAT_EQ(outline(1), 0.0f);
  EXPECT_GT(outline(2), 0.0f);
}

TEST(StageHint, TheHintCardShowsTheStageBeingPlayed) {
  LevelPlay play(1);
  test::GameHarness& game = play.game();
  const auto shown = [&] {
    std::string pictures;
    for (const game::StagePicture& picture : game::kStagePictures) {
      if (game.object(picture.hint).active_self()) pictures += std::string(picture.hint) + " ";
    }
    return pictures;
  };
  // The card closes by itself after 4 s; until then it covers the stage.
  const auto look_at_hint = [&] {
    game.tap(names::kHint);
    const std::string pictures = shown();
    game.run_for(5);
    return pictures;
  };
  EXPECT_EQ(look_at_hint(), "HintTrash ");
  ASSERT_TRUE(play.play_trash());
  EXPECT_EQ(look_at_hint(), "HintMop ");
  ASSERT_TRUE(play.play_mop());
  EXPECT_EQ(look_at_hint(), "HintNet ");
}

}  // namespace
