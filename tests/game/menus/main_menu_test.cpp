/*
 * Drives the main menu through its buttons and the back key, and checks the exit dialog, the
 * policy panel, the title's entry and the move to the level selection. Each test starts from a
 * freshly loaded scene 0 that has run two frames. The waits between taps let moving objects arrive
 * before their places are read or they are tapped. Sound goes to a recording backend, which lets
 * the last test follow the music across scene loads.
 */
#include "game/menus/main_menu.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/render/sprite.hpp"
#include "platform/services/display.hpp"
#include "platform/ui/buttons.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::TapButton;
using platform::UIButton;

/// Hands out a new voice for every start and notes every start and stop, so
/// a test can tell a sound that plays on from one that starts over.
class VoiceLog final : public platform::AudioBackend {
 public:
  void add_clip(const std::string&, platform::ClipSamples) override {}
  Voice play(const std::string& name, bool) override {
    starts_.push_back(name);
    // A voice is the index of its start: the first sound gets 0, the second 1. Numbers are not
    // reused, so a clip that starts over shows up as an additional voice.
    return static_cast<Voice>(starts_.size() - 1);
  }
  void stop(Voice voice) override { stopped_.push_back(voice); }
  [[nodiscard]] int sample_rate() const override { return kSampleRate; }
  [[nodiscard]] bool audible() const override { return false; }
  void set_muted(bool muted) override { muted_ = muted; }
  [[nodiscard]] bool muted() const override { return muted_; }

  /// The voices that played the clip, in the order they started.
  [[nodiscard]] std::vector<Voice> voices_of(const std::string& clip) const {
    std::vector<Voice> voices;
    for (std::size_t v = 0; v < starts_.size(); ++v) {
      if (starts_[v] == clip) voices.push_back(static_cast<Voice>(v));
    }
    return voices;
  }
  [[nodiscard]] bool stopped(Voice voice) const {
    // Stops are kept for the whole test, so a voice stopped at any earlier moment still counts as
    // stopped.
    return std::find(stopped_.begin(), stopped_.end(), voice) != stopped_.end();
  }

 private:
  static constexpr int kSampleRate = 22050;
  std::vector<std::string> starts_;
  std::vector<Voice> stopped_;
  bool muted_ = false;
};

class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() : game_({.scene = 0, .audio = &voices_}) { game_.step(2); }

  // Looks the menu up afresh on each call, and needs the loaded scene to have one, since the
  // result is dereferenced unchecked.
  game::MainMenu& menu() { return *game_.behaviour<game::MainMenu>("Menu"); }
  // True only when all three controls respond; a false result says that at least one of them does
  // not.
  bool controls_enabled() {
    return game_.object("Play").get<TapButton>().enabled() &&
           game_.object("Rate").get<TapButton>().enabled() &&
           game_.object("PrivacyPolicies").get<UIButton>().interactable();
  }
  // Press and release each get a frame of their own, so two calls make two separate presses rather
  // than one held key.
  void back_key() {
    game_.key_down();
    game_.step();
    game_.key_up();
    game_.step();
  }

  // Declared before the harness, which keeps a pointer to it: members are destroyed in reverse
  // order, so the log outlives the game that plays into it.
  VoiceLog voices_;
  test::GameHarness game_;
};

TEST_F(MainMenuTest, StartsIdleWithMusicAndControls) {
  EXPECT_TRUE(menu().check);
  EXPECT_TRUE(controls_enabled());
  EXPECT_TRUE(game_.object("bgS").get<platform::AudioSource>().is_playing());
}

TEST_F(MainMenuTest, BackKeyTwiceRaisesTheExitDialogOnce) {
  back_key();
  EXPECT_FALSE(menu().check);
  EXPECT_FALSE(controls_enabled());
  back_key();  // ignored while the dialog is up
  game_.run_for(2);
  // The dialog rests at x = 0.7 when shown and at 10.6 when put away. A second press that toggled
  // or restarted it would show here or in the flag.
  EXPECT_NEAR(game_.object("pop").position().x, 0.7f, 1e-3);

  game_.tap("No");
  EXPECT_TRUE(menu().check);
  EXPECT_TRUE(controls_enabled());
  game_.run_for(2);
  EXPECT_NEAR(game_.object("pop").position().x, 10.6f, 1e-3);
}

TEST_F(MainMenuTest, ButtonsBehindTheExitDialogLookInactive) {
  const auto shade = [this](const char* button) {
    return game_.object(button).get<platform::Sprite>().color;
  };
  for (const char* button : {"Play", "Rate"}) EXPECT_EQ(shade(button), platform::Color::white());
  back_key();
  for (const char* button : {"Play", "Rate"}) {
    EXPECT_LT(shade(button).r, 1.0f) << button << " is not dimmed";
    EXPECT_LT(shade(button).a, 1.0f) << button << " is not faded";
  }
  // The dialog has to arrive before its answer is tapped; one frame after the answer the buttons
  // must be fully white again.
  game_.run_for(2);
  game_.tap("No");
  game_.step();
  for (const char* button : {"Play", "Rate"}) EXPECT_EQ(shade(button), platform::Color::white());
}

TEST_F(MainMenuTest, YesEndsTheApplication) {
  back_key();
  game_.run_for(2);
  game_.tap("Yes");
  EXPECT_TRUE(game_.engine().display().quit_requested());
}

TEST_F(MainMenuTest, BackKeyIsIgnoredWhileThePolicyIsOpen) {
  game_.tap("PrivacyPolicies");
  EXPECT_TRUE(game_.object("Policy").active_self());
  EXPECT_TRUE(game_.object("CloseBtns").active_self());
  back_key();
  game_.run_for(2);
  // The dialog is still at its resting place after two seconds, so the key press did not even
  // start it moving.
  EXPECT_NEAR(game_.object("pop").position().x, 10.6f, 1e-3);

  game_.tap("CloseBtns");
  EXPECT_FALSE(game_.object("Policy").active_self());
  // The same key works once the policy is closed, which shows that the open policy was what held
  // it back.
  back_key();
  EXPECT_FALSE(menu().check);
}

TEST_F(MainMenuTest, TitleStartsMovingOneSecondAfterTheButtons) {
  const float title_y = game_.object("Title").position().y;
  game_.run_for(0.9);
  EXPECT_FLOAT_EQ(game_.object("Title").position().y, title_y);
  // At 0.9 seconds the Play button has already left its starting height of -5.2 while the title
  // has not moved. By 1.2 seconds the title must have begun to sink.
  EXPECT_NE(game_.object("Play").position().y, -5.2f);
  game_.run_for(0.3);
  EXPECT_LT(game_.object("Title").position().y, title_y);
}

TEST_F(MainMenuTest, PlayGoesToTheLevelSelection) {
  game_.run_for(2);
  game_.tap("Play");
  EXPECT_EQ(game_.engine().scene(), 1);
}

// Menu, level selection (which holds a music object of its own) and back:
// the music that started first is the one still playing, never restarted.
TEST_F(MainMenuTest, TheMusicPlaysOnThroughSceneLoadsWithoutARestart) {
  const std::vector<platform::AudioBackend::Voice> started = voices_.voices_of("bgS");
  // Stops the test unless there is exactly one voice, because the checks below read the first
  // element.
  ASSERT_EQ(started.size(), 1U);
  // The id tells the surviving object from a new one of the same name.
  const platform::ObjectId music = game_.object("bgS").id();
  auto expect_music_plays_on = [&](const char* where) {
    int copies = 0;
    // The comparison adds 1 for each object of that name, so a second music object left by a scene
    // load makes the count 2.
    game_.engine().for_each_object([&](platform::GameObject& o) { copies += o.name() == "bgS"; });
    EXPECT_EQ(copies, 1) << where;
    EXPECT_EQ(game_.object("bgS").id(), music) << where;
    EXPECT_TRUE(game_.object("bgS").get<platform::AudioSource>().is_playing()) << where;
    // Comparing the whole list catches a restart by any object: one more start of the clip would
    // add a second voice.
    EXPECT_EQ(voices_.voices_of("bgS"), started) << "the music started over " << where;
    EXPECT_FALSE(voices_.stopped(started.front())) << where;
  };

  game_.run_for(2);
  game_.tap("Play");
  game_.run_for(1);
  ASSERT_EQ(game_.engine().scene(), 1);
  expect_music_plays_on("in the level selection");

  back_key();
  game_.run_for(1);
  ASSERT_EQ(game_.engine().scene(), 0);
  expect_music_plays_on("back in the menu");
}

}  // namespace
