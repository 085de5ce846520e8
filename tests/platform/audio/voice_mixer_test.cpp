// The game's mix, as the device and the offline renderer both take it: voices
// summed with headroom and kept below full scale without flat tops.
#include "platform/audio/voice_mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/offline_audio.hpp"
#include "platform/audio/sound_bank.hpp"
#include "platform/base/log.hpp"
#include "support/scratch_folder.hpp"
#include "support/wav_sound.hpp"

namespace platform {
namespace {

constexpr int kRate = 44100;
constexpr int kMono = 1;
constexpr double kFullScale = 32767;
/// The mix's loudest sample: -1 dBFS, within a tenth of a decibel either way.
const double kCeilingHigh = std::pow(10.0, -0.9 / 20);
const double kCeilingLow = std::pow(10.0, -1.1 / 20);
/// A voice is mixed 6 dB down: a sound at half level comes out at a quarter.
constexpr double kQuietLevel = 0.5;
constexpr double kQuietMixed = 0.25;

std::vector<float> sine(double amplitude, double hertz, double seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(
        amplitude * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / kRate));
  }
  return samples;
}

/// Samples in [-1, 1] as the mixer keeps a clip.
ClipSamples to_clip(const std::vector<float>& samples) {
  ClipSamples clip(samples.size());
  std::transform(samples.begin(), samples.end(), clip.begin(), clip_sample);
  return clip;
}

std::vector<std::int16_t> mix(VoiceMixer& mixer, double seconds) {
  std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * kRate));
  mixer.mix(out, kMono);
  return out;
}

int loudest(const std::vector<std::int16_t>& samples) {
  int largest = 0;
  for (const std::int16_t s : samples) largest = std::max(largest, std::abs(static_cast<int>(s)));
  return largest;
}

TEST(VoiceMixer, PassesAQuietSoundThroughAtTheHeadroomLevel) {
  VoiceMixer mixer(kRate);
  mixer.add_clip("hum", to_clip(sine(kQuietLevel, 220, 0.5)));
  mixer.play("hum", false);
  EXPECT_NEAR(loudest(mix(mixer, 0.6)), std::lround(kQuietMixed * kFullScale), 1);
}

TEST(VoiceMixer, PausedGivesSilenceAndGoesOnWhereItStopped) {
  // A clip that is loud only in its second half: paused through its first
  // half's length, it must still play that first half after the pause.
  std::vector<float> clip = sine(0.5, 220, 1.0);
  std::fill(clip.begin() + kRate / 2, clip.end(), 0.0f);
  VoiceMixer mixer(kRate);
  mixer.add_clip("half", to_clip(clip));
  mixer.play("half", false);
  mixer.set_paused(true);
  EXPECT_EQ(loudest(mix(mixer, 0.5)), 0);
  mixer.set_paused(false);
  EXPECT_GT(loudest(mix(mixer, 0.4)), 0);
}

TEST(VoiceMixer, KeepsManyLoudVoicesAtMinusOneDecibelWithoutFlatTops) {
  VoiceMixer mixer(kRate);
  for (const double hertz : {110.0, 220.0, 330.0, 440.0, 550.0, 660.0}) {
    const std::string name = std::to_string(static_cast<int>(hertz));
    mixer.add_clip(name, to_clip(sine(1.0, hertz, 1.0)));
    mixer.play(name, false);
  }
  const std::vector<std::int16_t> out = mix(mixer, 1.1);
  EXPECT_LE(loudest(out), kCeilingHigh * kFullScale);
  EXPECT_GE(loudest(out), kCeilingLow * kFullScale) << "limited, not turned down";
  // No two neighbours at the ceiling's flat top.
  const int top = loudest(out);
  for (std::size_t i = 1; i < out.size(); ++i) {
    if (std::abs(out[i]) == top) {
      EXPECT_NE(out[i], out[i - 1]) << "flat at sample " << i;
    }
  }
}

TEST(VoiceMixer, MutedGivesSilenceAndTheVoicesPlayOn) {
  VoiceMixer mixer(kRate);
  mixer.add_clip("hum", to_clip(sine(0.5, 220, 1.0)));
  mixer.play("hum", true);
  mixer.set_muted(true);
  EXPECT_EQ(loudest(mix(mixer, 0.5)), 0);
  mixer.set_muted(false);
  EXPECT_GT(loudest(mix(mixer, 0.5)), 0);
}

TEST(VoiceMixer, AStaleVoiceStopsNothingAndAnUnknownClipPlaysNothing) {
  VoiceMixer mixer(kRate);
  mixer.add_clip("blip", to_clip(sine(0.5, 440, 0.01)));
  mixer.add_clip("hum", to_clip(sine(0.5, 220, 1.0)));
  const AudioBackend::Voice ended = mixer.play("blip", false);
  (void)mix(mixer, 0.1);  // the blip is over; its slot is free again
  const AudioBackend::Voice hum = mixer.play("hum", true);
  ASSERT_GE(hum, 0);
  EXPECT_NE(hum, ended);
  mixer.stop(ended);
  EXPECT_GT(loudest(mix(mixer, 0.1)), 0);
  mixer.stop(hum);
  (void)mix(mixer, 0.01);  // the limiter's look-ahead drains
  EXPECT_EQ(loudest(mix(mixer, 0.1)), 0);
  EXPECT_LT(mixer.play("banjo", false), 0);
}

// The busiest moment a level has: every award sound at once, over the music
// and a tool's loop, rendered from the shipped recipes as the game renders it.
class WorstMomentTest : public testing::TestWithParam<const char*> {};

TEST_P(WorstMomentTest, StaysBelowFullScaleWithoutFlatRuns) {
  test::ScratchFolder folder;
  const auto file = folder.path() / "worst.wav";
  Log log;
  {
    OfflineAudio audio(file, log);
    const SoundBank bank(POOL_CONTENT_DIR, audio);
    audio.play("bgS", true);
    audio.play(GetParam(), true);
    audio.render_until(0.5);
    for (const char* award : {"task", "task1", "task2", "task3", "task4", "task5"}) {
      audio.play(award, false);
    }
    audio.render_until(3.5);
    ASSERT_TRUE(audio.finish());
  }
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  const test::WavSound sound = test::WavSound::read(file);
  EXPECT_DOUBLE_EQ(sound.seconds(), 3.5);
  EXPECT_EQ(sound.full_scale_samples(), 0U);
  EXPECT_LE(sound.peak(), kCeilingHigh);
  EXPECT_LE(sound.longest_flat_peak(), 1U);
}

INSTANTIATE_TEST_SUITE_P(EveryToolLoop, WorstMomentTest,
                         testing::Values("MopSound", "PumpSound", "VaccumeSound", "WaterSound"),
                         [](const testing::TestParamInfo<const char*>& loop) {
                           return std::string(loop.param);
                         });

}  // namespace
}  // namespace platform

namespace platform {
namespace {

/// The largest step from one sample to the next, 1 for full scale.
double largest_step(const std::vector<std::int16_t>& samples) {
  int largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  }
  return largest / 32768.0;
}

// A sound cut at the top of its wave: a stop and a mute both fade it out over
// a few milliseconds, so the cut is no click, and then it is silent.
TEST(VoiceMixer, AStopOrAMuteMidWaveFadesInsteadOfClicking) {
  constexpr double kHertz = 220;
  constexpr double kAtATop = 10.25 / kHertz;  // a quarter period past a zero crossing
  constexpr double kNoClick = 0.05;
  constexpr int kHalfScale = 16384;
  const struct {
    const char* name;
    void (*cut)(VoiceMixer&, AudioBackend::Voice);
  } cuts[] = {
      {"stop", [](VoiceMixer& m, AudioBackend::Voice v) { m.stop(v); }},
      {"mute", [](VoiceMixer& m, AudioBackend::Voice) { m.set_muted(true); }},
  };
  for (const auto& c : cuts) {
    VoiceMixer mixer(kRate);
    mixer.add_clip("hum", to_clip(sine(0.9, kHertz, 1.0)));
    const AudioBackend::Voice voice = mixer.play("hum", true);
    std::vector<std::int16_t> heard = mix(mixer, kAtATop);
    c.cut(mixer, voice);
    const std::vector<std::int16_t> fade = mix(mixer, VoiceMixer::kFadeSeconds);
    // The limiter's look-ahead holds the last of the fade back a few milliseconds.
    const std::vector<std::int16_t> held_back = mix(mixer, 0.02);
    const std::vector<std::int16_t> after = mix(mixer, 0.05);
    for (const auto* part : {&fade, &held_back, &after})
      heard.insert(heard.end(), part->begin(), part->end());
    EXPECT_LT(largest_step(heard), kNoClick) << c.name;
    EXPECT_GT(loudest(heard), loudest(after) + kHalfScale / 4) << c.name << ": loud before the cut";
    EXPECT_EQ(loudest(after), 0) << c.name;
  }
}

}  // namespace
}  // namespace platform
