/*
 * Runs the device backend on SDL's dummy driver, so playback can be tested without sound hardware,
 * and once on a driver name that does not exist. SDL takes the driver from the environment, so the
 * variable has to be set before the backend opens. The channel tests fill the device with looping
 * clips until a play is refused, and then read from the next play's result whether a stop freed a
 * channel.
 */
#include "platform/audio/sdl/device_audio.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/audio/game_sounds.hpp"
#include "platform/audio/sound_bank.hpp"
#include "platform/base/log.hpp"

namespace platform {
namespace {

/// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    ::setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // Kept as a bare pointer and used again in the destructor, so the name must outlive the object;
  // a string literal does.
  const char* name_;
  // Empty means the variable was not set at all, which is different from set to an empty string.
  std::optional<std::string> old_;
};

class DeviceAudioOnDummyDevice : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse: the driver is chosen before the
  // device opens, and the backend goes before the log it was given.
  ScopedEnvironment driver_{"SDL_AUDIODRIVER", "dummy"};
  Log log_;
  std::unique_ptr<AudioBackend> audio_ = DeviceAudio::open(log_);
};

TEST_F(DeviceAudioOnDummyDevice, OpensAndPlaysEveryGameSound) {
  ASSERT_TRUE(audio_->audible()) << (log_.lines().empty() ? "" : log_.lines().front());
  EXPECT_GT(audio_->sample_rate(), 0);
  const SoundBank bank(POOL_CONTENT_DIR, *audio_);
  for (const auto& sound : audio_test::kGameSounds) {
    const std::string name(sound.name);
    const AudioBackend::Voice voice = audio_->play(name, sound.loops);
    EXPECT_GE(voice, 0) << name;
    // Stopped at once, so the sounds do not use up the channels between them.
    audio_->stop(voice);
  }
  EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
}

/// Starts the looping clip on every channel; returns the voices.
std::vector<AudioBackend::Voice> fill_every_channel(AudioBackend& audio, const std::string& clip) {
  std::vector<AudioBackend::Voice> voices;
  // Looping voices do not run out by themselves, so channels only fill up and the loop ends at the
  // first refused play.
  for (AudioBackend::Voice voice = audio.play(clip, true); voice >= 0;
       voice = audio.play(clip, true)) {
    voices.push_back(voice);
  }
  return voices;
}

TEST_F(DeviceAudioOnDummyDevice, StoppingAVoiceFreesItsChannel) {
  ASSERT_TRUE(audio_->audible());
  audio_->add_clip("hum", ClipSamples(audio_->sample_rate(), clip_sample(0.1F)));
  std::vector<AudioBackend::Voice> voices = fill_every_channel(*audio_, "hum");
  ASSERT_FALSE(voices.empty());
  // Sorting brings equal voices together, which adjacent_find needs to see a duplicate.
  std::sort(voices.begin(), voices.end());
  EXPECT_EQ(std::adjacent_find(voices.begin(), voices.end()), voices.end()) << "voice given twice";
  EXPECT_EQ(audio_->play("hum", false), -1);
  audio_->stop(voices[voices.size() / 2]);
  EXPECT_GE(audio_->play("hum", false), 0);
  // The one freed channel is taken again by a clip one second long, so this play is refused.
  EXPECT_EQ(audio_->play("hum", false), -1);
}

TEST_F(DeviceAudioOnDummyDevice, AStaleVoiceDoesNotStopTheChannelsNextSound) {
  ASSERT_TRUE(audio_->audible());
  audio_->add_clip("hum", ClipSamples(audio_->sample_rate(), clip_sample(0.1F)));
  const AudioBackend::Voice first = audio_->play("hum", false);
  ASSERT_GE(first, 0);
  audio_->stop(first);
  ASSERT_FALSE(fill_every_channel(*audio_, "hum").empty());
  // The first sound's channel now plays another; stopping the first again leaves it be.
  audio_->stop(first);
  // A refusal shows that every channel is still busy, so the stale stop freed none.
  EXPECT_EQ(audio_->play("hum", false), -1);
}

TEST_F(DeviceAudioOnDummyDevice, ReportsAnUnknownClipOnceAndPlaysNothing) {
  ASSERT_TRUE(audio_->audible());
  EXPECT_EQ(audio_->play("NoSuchSound", false), -1);
  EXPECT_EQ(audio_->play("NoSuchSound", true), -1);
  audio_->stop(-1);
  audio_->stop(1000);
  // Two failed plays and two stops of voices not handed out here leave a single line.
  ASSERT_EQ(log_.lines().size(), 1U);
  EXPECT_NE(log_.lines().front().find("NoSuchSound"), std::string::npos);
}

TEST(DeviceAudioWithoutDevice, RunsSilentAndSaysSoOnce) {
  const ScopedEnvironment driver("SDL_AUDIODRIVER", "nonexistent");
  Log log;
  const auto audio = DeviceAudio::open(log);
  EXPECT_FALSE(audio->audible());
  EXPECT_EQ(audio->play("click", false), -1);
  ASSERT_EQ(log.lines().size(), 1U);
  const std::string& line = log.lines().front();
  EXPECT_EQ(line.rfind("Audio: no sound device (", 0), 0U) << line;
  EXPECT_TRUE(line.ends_with("); the game runs silent")) << line;
  // An empty reason would pass both checks above, so the line must be longer than its fixed text.
  EXPECT_GT(line.size(), std::string("Audio: no sound device (); the game runs silent").size())
      << "the reason is missing";
}

}  // namespace
}  // namespace platform
