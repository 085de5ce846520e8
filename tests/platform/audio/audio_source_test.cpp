/*
 * Checks when a source counts as playing while the harness moves game time on. Each test gets a
 * source on a new object from source(), plays it and runs the harness for some share of the clip's
 * length, so the tests follow the recipes if a length changes.
 */
#include "platform/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "platform/core/object.hpp"
#include "support/engine_harness.hpp"
#include "support/game_harness.hpp"

namespace {

// Clips of content/sounds/recipes.json.
constexpr const char* kShortClip = "task";
constexpr const char* kMusic = "bgS";

class AudioSourceTest : public testing::Test {
 protected:
  platform::AudioSource& source(const char* clip, bool loop = false) {
    auto& s = harness.engine().create_object(clip).add<platform::AudioSource>();
    s.clip = clip;
    s.loop = loop;
    return s;
  }
  double length(const char* clip) { return harness.engine().clip_length(clip); }

  test::EngineHarness harness;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthInGameTime) {
  auto& s = source(kShortClip);
  // The test looks 0.05 s either side of the end, which needs a clip longer than both margins
  // together.
  ASSERT_GT(length(kShortClip), 0.1);
  EXPECT_FALSE(s.is_playing());
  s.play();
  EXPECT_TRUE(s.is_playing());
  harness.run_for(length(kShortClip) - 0.05);
  EXPECT_TRUE(s.is_playing());
  harness.run_for(0.1);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioSourceTest, PlayingAgainStartsFromTheBeginning) {
  auto& s = source(kShortClip);
  s.play();
  harness.run_for(length(kShortClip) * 0.75);
  s.play();
  // By now 1.25 lengths have passed since the first play but only 0.5 since the second, so the
  // source is still playing only if it restarted.
  harness.run_for(length(kShortClip) * 0.5);
  EXPECT_TRUE(s.is_playing());
}

TEST_F(AudioSourceTest, StopEndsItAndStoppingASilentOneDoesNothing) {
  auto& s = source(kShortClip);
  s.stop();
  EXPECT_FALSE(s.is_playing());
  s.play();
  s.stop();
  EXPECT_FALSE(s.is_playing());
  s.stop();
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioSourceTest, LoopingSourceStaysPlaying) {
  auto& s = source(kMusic, true);
  s.play();
  harness.run_for(length(kMusic) * 2.5);
  EXPECT_TRUE(s.is_playing());
}

TEST_F(AudioSourceTest, UnknownClipIsNeverPlaying) {
  auto& s = source("no such clip");
  s.play();
  EXPECT_FALSE(s.is_playing());
}

}  // namespace
