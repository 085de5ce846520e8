#include "platform/audio/sound_synth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <stdexcept>

#include "platform/audio/game_sounds.hpp"

namespace platform {
namespace {

constexpr int kRate = 44100;

double peak(const std::vector<float>& samples, std::size_t from = 0,
            std::size_t to = std::string::npos) {
  to = std::min(to, samples.size());
  double loudest = 0;
  for (std::size_t i = from; i < to; ++i) {
    loudest = std::max(loudest, double{std::abs(samples[i])});
  }
  return loudest;
}

double rms(const std::vector<float>& samples, std::size_t from = 0,
           std::size_t to = std::string::npos) {
  to = std::min(to, samples.size());
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) {
    sum += double{samples[i]} * samples[i];
  }
  return std::sqrt(sum / static_cast<double>(to - from));
}

/// The largest jump between neighbouring samples.
double largest_step(const std::vector<float>& samples) {
  double largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    largest = std::max(largest, double{std::abs(samples[i] - samples[i - 1])});
  }
  return largest;
}

/// Cycles in the first `seconds` of the samples.
double upward_zero_crossings(const std::vector<float>& samples, double seconds) {
  const auto end = std::min(samples.size(), static_cast<std::size_t>(seconds * kRate));
  double count = 0;
  for (std::size_t i = 1; i < end; ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) {
      ++count;
    }
  }
  return count;
}

SoundRecipe one_layer(const SoundLayer& layer) {
  SoundRecipe recipe;
  recipe.layers.push_back(layer);
  return recipe;
}

SoundLayer steady_tone(Waveform waveform, double hertz, double seconds, double gain = 1) {
  SoundLayer layer;
  layer.waveform = waveform;
  layer.frequency = {hertz, hertz};
  layer.duration = seconds;
  layer.gain = gain;
  return layer;
}

// --- The shipped sounds, at the rates a device may give ---------------------------------

struct ShippedSound {
  audio_test::GameSound sound;
  int rate;
};

void PrintTo(const ShippedSound& shipped, std::ostream* out) {
  *out << shipped.sound.name << " at " << shipped.rate << " Hz";
}

class ShippedSoundSynthesis : public ::testing::TestWithParam<ShippedSound> {
 protected:
  static const std::map<std::string, SoundRecipe>& recipes() {
    static const auto loaded = load_sound_recipes(audio_test::shipped_recipe_file());
    return loaded;
  }
  [[nodiscard]] const SoundRecipe& recipe() const {
    return recipes().at(std::string(GetParam().sound.name));
  }
};

std::vector<ShippedSound> shipped_sounds() {
  std::vector<ShippedSound> sounds;
  for (const int rate : {44100, 22050}) {
    for (const auto& sound : audio_test::kGameSounds) {
      sounds.push_back({sound, rate});
    }
  }
  return sounds;
}

INSTANTIATE_TEST_SUITE_P(AtDeviceRates, ShippedSoundSynthesis,
                         ::testing::ValuesIn(shipped_sounds()),
                         [](const ::testing::TestParamInfo<ShippedSound>& param) {
                           return std::string(param.param.sound.name) + "_" +
                                  std::to_string(param.param.rate);
                         });

TEST_P(ShippedSoundSynthesis, IsAudibleUnclippedAndAsLongAsItsRecipe) {
  const int rate = GetParam().rate;
  const auto samples = synthesise(recipe(), rate);
  EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(length_seconds(recipe()) * rate)));
  EXPECT_EQ(samples.size(), sample_count(recipe(), rate));
  // Heard clearly, with headroom: neither near silence nor pressed against full scale.
  constexpr double kQuietestPeak = 0.2;
  constexpr double kLoudestPeak = 0.9;
  constexpr double kQuietestRms = 0.03;
  EXPECT_GT(peak(samples), kQuietestPeak);
  EXPECT_LT(peak(samples), kLoudestPeak);
  EXPECT_GT(rms(samples), kQuietestRms);
}

TEST_P(ShippedSoundSynthesis, ComesOutTheSameEveryTime) {
  EXPECT_EQ(synthesise(recipe(), GetParam().rate), synthesise(recipe(), GetParam().rate));
}

TEST_P(ShippedSoundSynthesis, JoinsWithoutAClick) {
  const auto samples = synthesise(recipe(), GetParam().rate);
  ASSERT_FALSE(samples.empty());
  if (loops(recipe())) {
    // From the last sample back to the first is no bigger a jump than any inside.
    EXPECT_LE(std::abs(samples.back() - samples.front()), largest_step(samples));
  } else {
    constexpr double kSilence = 0.01;
    EXPECT_LT(std::abs(samples.front()), kSilence);
    EXPECT_LT(std::abs(samples.back()), kSilence);
  }
}

TEST(MenuTune, LoopsSeamlessly) {
  const auto recipes = load_sound_recipes(audio_test::shipped_recipe_file());
  const auto samples = synthesise(recipes.at("bgS"), kRate);
  ASSERT_TRUE(loops(recipes.at("bgS")));
  // The tune's last notes ring on into its start, so it is still sounding at the
  // join, and the two ends meet closely.
  constexpr double kClose = 0.02;
  const std::size_t ten_ms = kRate / 100;
  EXPECT_GT(rms(samples, samples.size() - ten_ms), 0.0);
  EXPECT_NEAR(samples.back(), samples.front(), kClose);
}

// --- Tones, noise and envelopes ------------------------------------------------------------

TEST(ToneSynthesis, EveryWaveformPlaysItsPitch) {
  constexpr double kHertz = 441;
  for (const Waveform waveform :
       {Waveform::kSine, Waveform::kSquare, Waveform::kTriangle, Waveform::kSaw}) {
    const auto samples = synthesise(one_layer(steady_tone(waveform, kHertz, 1.0)), kRate);
    EXPECT_NEAR(upward_zero_crossings(samples, 1.0), kHertz, 1) << static_cast<int>(waveform);
  }
}

TEST(ToneSynthesis, SweepsEvenlyInOctaves) {
  // From 220 to 880 Hz in one second, gliding exponentially: 660 / ln 4 cycles.
  SoundLayer sweep = steady_tone(Waveform::kSine, 220, 1.0);
  sweep.frequency.to = 880;
  const auto samples = synthesise(one_layer(sweep), kRate);
  const double expected_cycles = (880 - 220) / std::log(4.0);
  EXPECT_NEAR(upward_zero_crossings(samples, 1.0), expected_cycles, 1);
}

TEST(ToneSynthesis, PitchesTheRateCannotCarryAreSilent) {
  const auto samples = synthesise(one_layer(steady_tone(Waveform::kSaw, 15000, 0.1)), 22050);
  EXPECT_EQ(peak(samples), 0.0);
}

TEST(EnvelopeSynthesis, RisesDecaysToSustainHoldsAndReleases) {
  SoundLayer layer = steady_tone(Waveform::kSine, 441, 0.6);
  layer.envelope = {.attack = 0.1, .decay = 0.1, .sustain = 0.5, .release = 0.2};
  const auto samples = synthesise(one_layer(layer), kRate);
  ASSERT_EQ(samples.size(), static_cast<std::size_t>(0.8 * kRate));
  const auto window_rms = [&](double from) {
    const auto first = static_cast<std::size_t>(from * kRate);
    return rms(samples, first, first + kRate / 100);
  };
  const double full = 1 / std::sqrt(2.0);
  constexpr double kNear = 0.03;
  EXPECT_LT(window_rms(0.0), 0.1 * full);                        // fading in
  EXPECT_NEAR(window_rms(0.09), 0.95 * full, kNear);             // the top of the attack
  EXPECT_NEAR(window_rms(0.4), 0.5 * full, kNear);               // holding the sustain
  EXPECT_NEAR(window_rms(0.69), 0.25 * full, kNear);             // halfway through the release
  EXPECT_LT(peak(samples, samples.size() - kRate / 200), 0.02);  // faded out
}

TEST(EnvelopeSynthesis, EvenAnInstantAttackStartsFromSilence) {
  SoundLayer layer = steady_tone(Waveform::kSquare, 441, 0.1, 0.5);
  layer.envelope.attack = 0;
  layer.envelope.release = 0;
  const auto samples = synthesise(one_layer(layer), kRate);
  EXPECT_LT(std::abs(samples[1]), 0.05);
  EXPECT_LT(std::abs(samples.back()), 0.05);
}

TEST(NoiseSynthesis, LowPassKeepsTheLoudnessButTakesTheHiss) {
  SoundLayer white;
  white.waveform = Waveform::kNoise;
  white.duration = 1;
  white.gain = 0.3;
  SoundLayer dark = white;
  dark.cutoff = Sweep{500, 500};
  const auto white_samples = synthesise(one_layer(white), kRate);
  const auto dark_samples = synthesise(one_layer(dark), kRate);
  EXPECT_NEAR(rms(dark_samples) / rms(white_samples), 1.0, 0.3);
  // High frequencies make neighbouring samples differ; a 500 Hz low-pass keeps them close.
  EXPECT_LT(largest_step(dark_samples), 0.2 * largest_step(white_samples));
}

TEST(NoiseSynthesis, EveryNoiseLayerHasItsOwnNoise) {
  SoundLayer noise;
  noise.waveform = Waveform::kNoise;
  noise.duration = 0.5;
  noise.gain = 0.2;
  SoundRecipe twice;
  twice.layers = {noise, noise};
  // Two copies of the same noise would add up to twice as loud (6 dB); independent
  // noises only to about 1.41 times (3 dB).
  EXPECT_NEAR(rms(synthesise(twice, kRate)) / rms(synthesise(one_layer(noise), kRate)),
              std::sqrt(2.0), 0.1);
}

// --- The mix ---------------------------------------------------------------------------------

TEST(MixSynthesis, LeavesQuietSoundsAloneAndBendsLoudOnesBelowFullScale) {
  const auto quiet = synthesise(one_layer(steady_tone(Waveform::kSine, 441, 0.2, 0.5)), kRate);
  EXPECT_NEAR(peak(quiet), 0.5, 0.001);
  SoundRecipe loud = one_layer(steady_tone(Waveform::kSquare, 441, 0.2, 8));
  loud.gain = 8;
  const auto limited = synthesise(loud, kRate);
  EXPECT_LE(peak(limited), 1.0);
  EXPECT_GT(peak(limited), 0.95);
}

TEST(MixSynthesis, ALoopWrapsItsTailIntoItsStart) {
  // A tone of whole cycles fading in at the start and out past the end: folded,
  // the fade-out meets the fade-in and the loop is even all the way round.
  SoundRecipe hum = one_layer(steady_tone(Waveform::kSine, 100, 1.0, 0.5));
  hum.layers[0].envelope = {.attack = 0.1, .decay = 0, .sustain = 1, .release = 0.1};
  hum.loop = true;
  const auto samples = synthesise(hum, kRate);
  ASSERT_EQ(samples.size(), static_cast<std::size_t>(kRate));
  const double steady = 0.5 / std::sqrt(2.0);
  EXPECT_NEAR(rms(samples, 0, kRate / 10), steady, 0.005);
  EXPECT_NEAR(rms(samples, kRate / 2, kRate / 2 + kRate / 10), steady, 0.005);
}

TEST(MixSynthesis, ALoopWrapsAReleaseLongerThanARoundRoundAndRound) {
  // A round of 0.1 s whose release rings on for 2.5 rounds more: each sample
  // of the loop is the sound as it plays once, at that place in every round.
  SoundRecipe once = one_layer(steady_tone(Waveform::kTriangle, 300, 0.1, 0.2));
  once.layers[0].envelope = {.attack = 0.01, .decay = 0, .sustain = 1, .release = 0.25};
  SoundRecipe looped = once;
  looped.loop = true;
  const auto played = synthesise(once, kRate);
  const auto round = synthesise(looped, kRate);
  ASSERT_EQ(round.size(), static_cast<std::size_t>(kRate / 10));
  ASSERT_GT(played.size(), 3 * round.size());
  for (std::size_t i = 0; i < round.size(); ++i) {
    double expected = 0;
    for (std::size_t at = i; at < played.size(); at += round.size()) {
      expected += played[at];
    }
    ASSERT_NEAR(round[i], expected, 1e-6) << "at sample " << i;
  }
}

TEST(MixSynthesis, RefusesARateThatIsNotPositive) {
  EXPECT_THROW((void)synthesise(one_layer(steady_tone(Waveform::kSine, 441, 0.1)), 0),
               std::invalid_argument);
}

}  // namespace
}  // namespace platform
