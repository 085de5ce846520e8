// The level selection after a child has finished levels 1 to 3, each played to
// its end and left through its "Next" button: finished levels carry a star,
// the next one to play stands out, and every padlock leaves its number readable.
#include "game/menus/level_progress.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/levels/level_play.hpp"
#include "game/state/scene_numbers.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_ink_box.hpp"
#include "platform/ui/buttons.hpp"

namespace {

using platform::GameObject;

constexpr int kFinished = 3;
/// The view height the number's ink is measured at (the window's usual).
constexpr int kViewHeight = 720;
/// The share of a number's ink a padlock may touch: an edge, not a digit.
constexpr float kMostNumberCovered = 0.02f;

std::string numbered(const char* prefix, int level) {
  return prefix + std::to_string(level);
}

float star_alpha(test::GameHarness& game, int level) {
  return game.object(numbered("LevelStar", level)).get<platform::Sprite>().color.a;
}

/// The share of the number's ink that the padlock's picture covers.
float number_covered(test::GameHarness& game, int level) {
  GameObject& number = game.object(numbered("LevelNumber", level));
  const auto ink = platform::text_ink_box(number.get<platform::TextMesh>(), kViewHeight);
  if (!ink) return -1;
  GameObject& lock = game.object(numbered("LockImage", level));
  const platform::Vec2 size = lock.get<platform::Sprite>().size;
  const platform::Vec3 at = lock.position();
  const platform::Vec3 n = number.position();
  const float left = std::max(n.x + ink->min.x, at.x - size.x / 2);
  const float right = std::min(n.x + ink->max.x, at.x + size.x / 2);
  const float bottom = std::max(n.y + ink->min.y, at.y - size.y / 2);
  const float top = std::min(n.y + ink->max.y, at.y + size.y / 2);
  const float covered = std::max(0.0f, right - left) * std::max(0.0f, top - bottom);
  return covered / ((ink->max.x - ink->min.x) * (ink->max.y - ink->min.y));
}

TEST(LevelProgress, AfterFinishingLevelsOneToThreeTheyAreStarredAndLevelFourIsNext) {
  platform::MemoryPreferenceStore prefs;
  for (int level = 1; level <= kFinished; ++level) {
    test::LevelPlay play(level, &prefs);
    ASSERT_TRUE(play.play_to_end()) << "level " << level;
    test::GameHarness& game = play.game();
    game.run_for(1.1);  // the Next button has arrived
    game.tap("Next");
    ASSERT_EQ(game.engine().scene(), game::kLevelSelectionScene) << "level " << level;
    if (level < kFinished) continue;

    game.step(2);
    for (int n = 1; n <= game::kLevelCount; ++n) {
      EXPECT_EQ(star_alpha(game, n) > 0, n <= kFinished) << "level " << n;
      EXPECT_EQ(game.object(numbered("LevelButton", n)).get<platform::UIButton>().interactable(),
                n <= kFinished + 1)
          << "level " << n;
    }
    const auto* progress = game.behaviour<game::LevelProgress>("Selection");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->next_level(), kFinished + 1);
    const platform::Vec3 next = game.object(numbered("LevelButton", kFinished + 1)).position();
    const platform::Vec3 pointer = game.object("NextLevelPointer").position();
    EXPECT_NEAR(pointer.x, next.x, 0.01f);
    EXPECT_GT(pointer.y, next.y);
  }
}

TEST(LevelProgress, APadlockLeavesItsLevelNumberReadable) {
  test::GameHarness game;
  game.load(game::kLevelSelectionScene);
  game.step(2);
  EXPECT_EQ(game.behaviour<game::LevelProgress>("Selection")->next_level(), 1);
  for (int level = 2; level <= game::kLevelCount; ++level) {
    ASSERT_TRUE(game.object(numbered("LockImage", level)).active_self());
    const float covered = number_covered(game, level);
    ASSERT_GE(covered, 0) << "no font to measure level " << level << "'s number";
    EXPECT_LT(covered, kMostNumberCovered) << "level " << level;
  }
}

}  // namespace
