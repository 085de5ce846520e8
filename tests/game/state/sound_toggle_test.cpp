// The sound button: a tap on the real menu scene mutes everything and stores
// the choice under its own key; the next run starts muted from the store.
#include "game/state/sound_toggle.hpp"

#include <gtest/gtest.h>

#include "game/state/sound_preference.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/core/object.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/render/sprite.hpp"
#include "support/game_harness.hpp"

namespace {

// The name of the image the button shows, to compare with the toggle's two image constants.
std::string picture(test::GameHarness& game) {
  return game.object("SoundToggle").get<platform::Sprite>().image;
}

TEST(SoundToggle, TapsMuteAndUnmuteAndTheChoiceIsStored) {
  // The store belongs to the test, not the harness, so it can be read directly after each tap and
  // outlives the game.
  platform::MemoryPreferenceStore prefs;
  test::GameHarness game({.scene = 0, .prefs = &prefs});
  game.step(2);
  EXPECT_FALSE(game.engine().audio().muted());
  EXPECT_EQ(picture(game), game::SoundToggle::kSoundOnImage);

  game.tap("SoundToggle");
  EXPECT_TRUE(game.engine().audio().muted());
  EXPECT_EQ(prefs.get_int(game::kSoundMutedKey), 1);
  EXPECT_EQ(picture(game), game::SoundToggle::kSoundOffImage);

  game.tap("SoundToggle");
  EXPECT_FALSE(game.engine().audio().muted());
  EXPECT_EQ(prefs.get_int(game::kSoundMutedKey), 0);
  EXPECT_EQ(picture(game), game::SoundToggle::kSoundOnImage);
}

TEST(SoundToggle, AStoredChoiceMutesTheNextRunAndLeavesTheLevelKeys) {
  platform::MemoryPreferenceStore prefs;
  {
    // The block ends the first game before the next one starts, so the choice can reach the second
    // only through the shared store.
    test::GameHarness first({.scene = 0, .prefs = &prefs});
    first.step(2);
    first.tap("SoundToggle");
  }
  EXPECT_FALSE(prefs.has_key("Level2Lock"));
  // Scene 3 is a level, so the stored choice must also show on a button that was never tapped.
  test::GameHarness next({.scene = 3, .prefs = &prefs});
  next.step(2);
  EXPECT_TRUE(next.engine().audio().muted());
  EXPECT_EQ(picture(next), game::SoundToggle::kSoundOffImage);
}

TEST(SoundToggle, EveryLevelHasTheButtonInItsCorner) {
  constexpr int kFirstLevelScene = 3;
  constexpr int kLastLevelScene = 12;
  for (int scene = kFirstLevelScene; scene <= kLastLevelScene; ++scene) {
    // Each scene gets a new game without a shared store: a mute carried over from the last one
    // would turn this tap into an unmute.
    test::GameHarness game({.scene = scene});
    game.step(2);
    game.tap("SoundToggle");
    EXPECT_TRUE(game.engine().audio().muted()) << "scene " << scene;
    EXPECT_EQ(picture(game), game::SoundToggle::kSoundOffImage) << "scene " << scene;
  }
}

}  // namespace
