#include "platform/audio/sound_bank.hpp"

#include <gtest/gtest.h>

#include <map>

#include "platform/audio/game_sounds.hpp"
#include "platform/audio/recipe_file.hpp"
#include "platform/audio/sound_recipe.hpp"
#include "platform/content/content_error.hpp"

namespace platform {
namespace {

/// A backend that keeps the clips it is given, at a rate of the test's choosing.
class RecordingAudio final : public AudioBackend {
 public:
  explicit RecordingAudio(int rate) : rate_(rate) {}
  void add_clip(const std::string& name, const std::vector<float>& samples) override {
    clips[name] = samples;
  }
  Voice play(const std::string&, bool) override { return -1; }
  void stop(Voice) override {}
  [[nodiscard]] int sample_rate() const override { return rate_; }
  [[nodiscard]] bool audible() const override { return true; }

  std::map<std::string, std::vector<float>> clips;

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

TEST(SoundBank, KnowsClipLengthsEvenWhenNothingIsHeard) {
  SilentAudio silent;
  const SoundBank bank(POOL_CONTENT_DIR, silent);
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
