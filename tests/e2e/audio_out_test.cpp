// The run's sound as a listener hears it, rendered by the program itself with
// --audio-out: every level played by the built-in player stays below full
// scale without flat tops at a loudness in the band below, the menu's music
// sounds throughout, a muted run is silent, and the same run gives the same file.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/log.hpp"
#include "platform/prefs/sqlite/sqlite_preference_store.hpp"
#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"
#include "support/wav_sound.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kLevelCount = 10;
constexpr int kFirstLevelScene = 3;
/// Long enough for the built-in player to work through a level's stages.
constexpr double kLevelSeconds = 30;
/// The loudness a level's sound keeps to, in dB of full scale (root mean
/// square over the run): the music and tools under the effects and awards,
/// neither whisper-quiet nor loud.
constexpr double kQuietestLevelDb = -40;
constexpr double kLoudestLevelDb = -18;
/// Below this a second counts as silent.
constexpr double kSilenceDb = -60;
/// The built-in player's level 1 from its start to the scene change after it.
constexpr double kLevelOneSeconds = 34;
/// A little past it, so that the render holds the scene change.
constexpr double kPastLevelOne = 40;
/// What a parent sets the volume by on the menu.
constexpr double kMenuSeconds = 20;
/// The menu and a level about as loud: set on one, right for the other.
constexpr double kMostLoudnessGapDb = 6;
/// A step from one sample to the next above this, of full scale, is a click.
constexpr double kClickStep = 0.05;
/// The music may repeat itself exactly only after this long.
constexpr double kShortestMusicRound = 60;

struct Render {
  test::WavSound sound;
  std::string bytes;
};

Render render(const test::ScratchFolder& folder, const std::vector<std::string>& arguments) {
  const fs::path file = folder.path() / "run.wav";
  std::vector<std::string> all{"--headless", "--audio-out", file.string()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  const auto result = test::run_program(all, folder.path() / "stderr.txt");
  EXPECT_EQ(result.exit_code, 0) << result.error_output;
  std::ifstream in(file, std::ios::binary);
  return {test::WavSound::read(file), std::string{std::istreambuf_iterator<char>(in), {}}};
}

class LevelSoundTest : public testing::TestWithParam<int> {};

TEST_P(LevelSoundTest, StaysBelowFullScaleWithoutFlatTopsAtAFairLoudness) {
  test::ScratchFolder folder;
  const Render run = render(folder, {"--scene", std::to_string(GetParam() + kFirstLevelScene - 1),
                                     "--autoplay", "--seconds", std::to_string(kLevelSeconds)});
  const test::WavSound& sound = run.sound;
  ASSERT_EQ(sound.sample_rate, 44100);
  ASSERT_EQ(sound.speakers, 2);
  EXPECT_DOUBLE_EQ(sound.seconds(), kLevelSeconds);
  EXPECT_EQ(sound.full_scale_samples(), 0U);
  EXPECT_LE(sound.longest_flat_peak(), 1U);
  const double level = test::WavSound::decibels(sound.rms());
  EXPECT_GE(level, kQuietestLevelDb);
  EXPECT_LE(level, kLoudestLevelDb);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelSoundTest, testing::Range(1, kLevelCount + 1),
                         [](const testing::TestParamInfo<int>& level) {
                           return "Level" + std::to_string(level.param);
                         });

TEST(AudioOut, TheMenuMusicSoundsEverySecond) {
  test::ScratchFolder folder;
  constexpr int kSeconds = 10;
  const Render run = render(folder, {"--scene", "0", "--seconds", std::to_string(kSeconds)});
  for (int second = 0; second < kSeconds; ++second) {
    EXPECT_GT(test::WavSound::decibels(run.sound.rms(second, second + 1)), kSilenceDb)
        << "second " << second;
  }
}

TEST(AudioOut, TheMenuAndLevelOneAreAboutAsLoud) {
  test::ScratchFolder menu_folder;
  test::ScratchFolder level_folder;
  const Render menu =
      render(menu_folder, {"--scene", "0", "--seconds", std::to_string(kMenuSeconds)});
  const Render level =
      render(level_folder, {"--scene", std::to_string(kFirstLevelScene), "--autoplay", "--seconds",
                            std::to_string(kLevelOneSeconds)});
  const double menu_db = test::WavSound::decibels(menu.sound.rms());
  const double level_db = test::WavSound::decibels(level.sound.rms());
  EXPECT_LE(std::abs(menu_db - level_db), kMostLoudnessGapDb)
      << "menu " << menu_db << " dB, level 1 " << level_db << " dB";
}

TEST(AudioOut, LevelOneAndTheSceneChangeAfterItHaveNoClicks) {
  test::ScratchFolder folder;
  const Render run = render(folder, {"--scene", std::to_string(kFirstLevelScene), "--autoplay",
                                     "--seconds", std::to_string(kPastLevelOne)});
  EXPECT_LT(run.sound.largest_click(), kClickStep);
}

TEST(AudioOut, TheMusicRepeatsItselfExactlyOnlyAfterAMinute) {
  test::ScratchFolder folder;
  constexpr double kFrom = 1;
  constexpr double kStretch = 2;
  const double seconds = kFrom + kShortestMusicRound + kStretch + 1;
  const Render run = render(folder, {"--scene", "0", "--seconds", std::to_string(seconds)});
  const double repeat = run.sound.exact_repeat_after(kFrom, kStretch);
  EXPECT_TRUE(repeat == 0 || repeat >= kShortestMusicRound) << "repeats after " << repeat << " s";
}

TEST(AudioOut, TheSameRunGivesTheSameFile) {
  test::ScratchFolder first;
  test::ScratchFolder second;
  const std::vector<std::string> run{"--scene", "3", "--autoplay", "--seconds", "12"};
  const Render one = render(first, run);
  const Render two = render(second, run);
  ASSERT_FALSE(one.bytes.empty());
  EXPECT_EQ(one.bytes, two.bytes);
}

TEST(AudioOut, AMutedRunIsSilent) {
  test::ScratchFolder folder;
  const fs::path prefs = folder.path() / "prefs.db";
  {
    platform::Log log;
    const std::vector<std::string> keys{"SoundMuted"};
    platform::SqlitePreferenceStore::open(prefs, keys, log)->set_int("SoundMuted", 1);
  }
  const Render run = render(folder, {"--scene", "0", "--seconds", "5", "--prefs", prefs.string()});
  EXPECT_DOUBLE_EQ(run.sound.seconds(), 5);
  EXPECT_EQ(run.sound.peak(), 0);
}

}  // namespace
