#include "platform/audio/sound_bank.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <thread>

#include "platform/audio/game_sounds.hpp"
#include "platform/audio/recipe_file.hpp"
#include "platform/audio/sound_recipe.hpp"
#include "platform/content/content_error.hpp"
#include "platform/tasks/task_runner.hpp"

namespace platform {
namespace {

/// A backend that keeps the clips it is given, at a rate of the test's choosing.
class RecordingAudio final : public AudioBackend {
 public:
  explicit RecordingAudio(int rate) : rate_(rate) {}
  void add_clip(const std::string& name, ClipSamples samples) override {
    ++handed[name];
    clips[name] = std::move(samples);
  }
  Voice play(const std::string& name, bool) override {
    if (!clips.contains(name)) played_before_made.push_back(name);
    played.push_back(name);
    return static_cast<Voice>(played.size());
  }
  void stop(Voice) override {}
  [[nodiscard]] int sample_rate() const override { return rate_; }
  [[nodiscard]] bool audible() const override { return true; }
  void set_muted(bool) override {}
  [[nodiscard]] bool muted() const override { return false; }

  std::map<std::string, ClipSamples> clips;
  std::map<std::string, int> handed;
  std::vector<std::string> played_before_made;
  std::vector<std::string> played;

 private:
  int rate_;
};

TEST(SoundBank, MakesEveryRecipeAtTheBackendsRate) {
  for (const int rate : {44100, 22050}) {
    RecordingAudio audio(rate);
    const SoundBank bank(POOL_CONTENT_DIR, audio);
    const auto recipes = load_sound_recipes(audio_test::shipped_recipe_file());
    ASSERT_EQ(audio.clips.size(), recipes.size());
    for (const auto& [name, recipe] : recipes) {
      const auto& clip = audio.clips.at(name);
      EXPECT_FALSE(clip.empty()) << name;
      EXPECT_DOUBLE_EQ(bank.clip_length(name), static_cast<double>(clip.size()) / rate) << name;
      EXPECT_NEAR(bank.clip_length(name), length_seconds(recipe), 1.0 / rate) << name;
      EXPECT_EQ(bank.clip_loops(name), loops(recipe)) << name;
    }
  }
}

/// How loud a clip sounds at its busiest: the root mean square of its loudest 50 ms.
double loudness(const ClipSamples& clip, int rate) {
  const auto window = std::min(clip.size(), static_cast<std::size_t>(rate / 20));
  double loudest = 0;
  for (std::size_t start = 0; start + window <= clip.size(); start += window / 2) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i)
      sum += static_cast<double>(clip[i]) * clip[i];
    loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(window)));
  }
  return loudest;
}

// The mix's order of loudness by role: the music clearly (at least 3 dB) under
// every tool's hum (closer would cover the tools; further would leave the menu
// much quieter than a level), the tools' hum under the short effects, the awards
// the loudest of all.
TEST(SoundBank, SetsEachClipsLevelByItsRole) {
  RecordingAudio audio(44100);
  const SoundBank bank(POOL_CONTENT_DIR, audio);
  std::map<SoundRole, std::pair<double, double>> range;  // quietest and loudest
  for (const auto& [name, recipe] : load_sound_recipes(audio_test::shipped_recipe_file())) {
    const double level = loudness(audio.clips.at(name), 44100);
    auto [found, added] = range.try_emplace(recipe.role, level, level);
    found->second = {std::min(found->second.first, level), std::max(found->second.second, level)};
  }
  constexpr double kMusicUnder = 0.7;  // 3 dB
  EXPECT_LT(range.at(SoundRole::kMusic).second, kMusicUnder * range.at(SoundRole::kLoop).first);
  EXPECT_LT(range.at(SoundRole::kLoop).second, range.at(SoundRole::kEffect).second);
  EXPECT_LT(range.at(SoundRole::kEffect).second, range.at(SoundRole::kAward).second);
  EXPECT_LT(range.at(SoundRole::kEffect).first, range.at(SoundRole::kAward).first);
}

TEST(SoundBank, MadeOnWorkersASoundAskedForEarlyStartsOnceItsClipIsThere) {
  RecordingAudio made_here(44100);
  const SoundBank reference(POOL_CONTENT_DIR, made_here);
  RecordingAudio device(44100);
  {
    TaskRunner workers;
    SoundBank bank(POOL_CONTENT_DIR, device, &workers);
    EXPECT_FALSE(bank.all_handed_over());  // nothing reaches the workers before the first frame
    // Asked for at once, before the workers can have made them all: none
    // reaches the device before its clip, none is dropped, and one stopped
    // while it waits for its clip never starts.
    const std::string stopped = "task5";
    bool stopped_while_waiting = false;
    for (const auto& sound : audio_test::kGameSounds) {
      const AudioBackend::Voice voice = bank.play(std::string(sound.name), sound.loops);
      if (sound.name != stopped) continue;
      stopped_while_waiting = voice < AudioBackend::kNoVoice;
      bank.stop(voice);
    }
    const std::size_t expected = audio_test::kGameSounds.size() - (stopped_while_waiting ? 1 : 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (device.played.size() < expected && std::chrono::steady_clock::now() < deadline) {
      bank.hand_over_finished();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bank.hand_over_finished();
    EXPECT_TRUE(bank.all_handed_over());
    EXPECT_TRUE(device.played_before_made.empty());
    EXPECT_EQ(device.played.size(), expected);
    EXPECT_EQ(std::count(device.played.begin(), device.played.end(), stopped),
              stopped_while_waiting ? 0 : 1);
  }
  EXPECT_EQ(device.clips, made_here.clips);
  for (const auto& [name, times] : device.handed) EXPECT_EQ(times, 1) << name;
}

TEST(SoundBank, KnowsClipLengthsEvenWhenNothingIsHeard) {
  SilentAudio silent;
  const SoundBank bank(POOL_CONTENT_DIR, silent);
  EXPECT_TRUE(bank.all_handed_over());  // nothing to make for a device nobody hears
  for (const auto& sound : audio_test::kGameSounds) {
    const std::string name(sound.name);
    EXPECT_GE(bank.clip_length(name), sound.shortest_seconds) << name;
    EXPECT_EQ(bank.clip_loops(name), sound.loops) << name;
  }
}

TEST(SoundBank, AnswersNothingForAnUnknownClip) {
  SilentAudio silent;
  const SoundBank bank(POOL_CONTENT_DIR, silent);
  EXPECT_EQ(bank.clip_length("NoSuchSound"), 0.0);
  EXPECT_FALSE(bank.clip_loops("NoSuchSound"));
}

TEST(SoundBank, ReportsAMalformedRecipeFile) {
  const audio_test::RecipeFile file(R"({"s": {"layers": [{"wave": "banjo"}]}})");
  SilentAudio silent;
  EXPECT_THROW(SoundBank(file.content_folder(), silent), ContentError);
}

}  // namespace
}  // namespace platform
