// Each sound where the stage puts it. A sound's part of a run is what goes
// from the rendered file (--audio-out) when its recipe is silenced: the same
// run rendered on the shipped content and on a copy whose recipe has gain 0
// differs exactly where that sound was heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/walk_to_level_one.hpp"
#include "game/level_data/level_table.hpp"
#include "game/state/scene_numbers.hpp"
#include "support/engine_harness.hpp"
#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"
#include "support/wav_sound.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// The stretch a sound is measured over: a few of the pump's beats.
constexpr double kWindowSeconds = 0.5;
/// Below this a window counts as silent.
constexpr double kSilenceDb = -60;
/// Long enough for the built-in player to finish any level's pumping.
constexpr double kLevelSeconds = 30;

/// Game time by which the walk has loaded level 1 (frame 319 at 60 frames a
/// second), and how long the level is then heard.
constexpr double kWalkReachesLevelSeconds = 5.5;
constexpr double kHeardInLevelSeconds = 5;
constexpr double kWalkSeconds = 15;

/// The run's sound with `arguments`, rendered headless into `file`.
test::WavSound render(const fs::path& file, const std::vector<std::string>& arguments) {
  std::vector<std::string> all{"--headless", "--audio-out", file.string()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  const auto result = test::run_program(all, file.parent_path() / (file.stem().string() + ".txt"));
  EXPECT_EQ(result.exit_code, 0) << result.error_output;
  return test::WavSound::read(file);
}

/// The part of the run with `arguments` that the sound made from `recipe` contributes.
test::WavSound part_of(const std::string& recipe, const std::vector<std::string>& arguments) {
  const test::ScratchFolder folder;
  const fs::path content = folder.path() / "content";
  fs::copy(test::content_dir(), content, fs::copy_options::recursive);
  const fs::path recipes = content / "sounds" / "recipes.json";
  json book = json::parse(std::ifstream(recipes));
  EXPECT_TRUE(book.contains(recipe)) << recipe;
  book[recipe]["gain"] = 0;
  std::ofstream(recipes) << book.dump(2);

  std::vector<std::string> silenced = arguments;
  silenced.insert(silenced.end(), {"--content", content.string()});
  return test::WavSound::difference(render(folder.path() / "shipped.wav", arguments),
                                    render(folder.path() / "silenced.wav", silenced));
}

/// For each window of the sound, whether it is heard there.
std::vector<bool> heard_windows(const test::WavSound& sound) {
  std::vector<bool> heard;
  for (double from = 0; from + kWindowSeconds <= sound.seconds(); from += kWindowSeconds) {
    heard.push_back(test::WavSound::decibels(sound.rms(from, from + kWindowSeconds)) > kSilenceDb);
  }
  return heard;
}

class PumpSoundTest : public testing::TestWithParam<int> {};

// The pump's loop starts with the tap on the pump and stops when the pool is
// empty: one unbroken stretch as long as the level's draining, silence around it.
TEST_P(PumpSoundTest, SoundsWhilePumpingAndOnlyThen) {
  const int level = GetParam();
  const test::WavSound pump =
      part_of("PumpSound", {"--scene", std::to_string(game::scene_of_level(level)), "--autoplay",
                            "--seconds", std::to_string(kLevelSeconds)});
  const std::vector<bool> heard = heard_windows(pump);
  const auto start = std::ranges::find(heard, true);
  ASSERT_NE(start, heard.end()) << "the pump is never heard";
  const auto end = std::find(start, heard.end(), false);
  EXPECT_EQ(std::find(end, heard.end(), true), heard.end()) << "the pump is heard after it stopped";

  // The draining rarely starts on a window's edge, so it touches one window more.
  const auto drain_windows =
      static_cast<long>(game::level_data(level).pump.drain_time / kWindowSeconds);
  const long heard_for = end - start;
  EXPECT_GE(heard_for, drain_windows);
  EXPECT_LE(heard_for, drain_windows + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PumpSoundTest, testing::Range(1, game::kLevelCount + 1),
                         [](const testing::TestParamInfo<int>& level) {
                           return "Level" + std::to_string(level.param);
                         });

// The music starts on the main menu and carries on through the level
// selection into the level, without a silent window on the way.
TEST(MusicSound, SoundsFromTheMenuIntoALevel) {
  const test::ScratchFolder folder;
  const fs::path walk = folder.path() / "walk.jsonl";
  const fs::path dump = folder.path() / "dump.json";
  std::ofstream(walk) << test::kWalkToLevelOne;
  const test::WavSound music =
      part_of("bgS", {"--scene", "0", "--input", walk.string(), "--seconds",
                      std::to_string(kWalkSeconds), "--dump", dump.string()});

  EXPECT_EQ(json::parse(std::ifstream(dump)).value("scene", -1), game::scene_of_level(1));
  EXPECT_GE(music.seconds(), kWalkReachesLevelSeconds + kHeardInLevelSeconds);
  const std::vector<bool> heard = heard_windows(music);
  for (std::size_t window = 0; window < heard.size(); ++window) {
    EXPECT_TRUE(heard[window]) << "silent in window " << window;
  }
}

}  // namespace
