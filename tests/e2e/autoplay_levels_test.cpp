// The built-in player finishes every level on its own: the program runs a
// level headless with --autoplay and its dump and preference file show the
// completion score reached in time and the next level unlocked.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "content/level_scene_table.hpp"
#include "platform/base/log.hpp"
#include "platform/prefs/sqlite/sqlite_preference_store.hpp"
#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

using test::LevelScene;

constexpr int kLastLevel = 10;
constexpr double kTimeLimitSeconds = 200;

/// Lets the built-in player play the level on a screen of `size` pixels and
/// checks that it reached the completion score in time and unlocked the next.
void expect_finished(const LevelScene& run, const std::string& size) {
  test::ScratchFolder folder;
  const fs::path prefs = folder.path() / "prefs.db";
  const fs::path dump = folder.path() / "dump.json";
  const fs::path log = folder.path() / "run.log";

  const auto result =
      test::run_program({"--headless", "--scene", std::to_string(run.level + 2), "--autoplay",
                         "--seconds", std::to_string(kTimeLimitSeconds), "--size", size, "--prefs",
                         prefs.string(), "--dump", dump.string(), "--log", log.string()},
                        folder.path() / "stderr.txt");
  ASSERT_EQ(result.exit_code, 0) << result.error_output;

  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in);
  EXPECT_EQ(state["state"]["GameManager"]["ScoreCounter"].get<int>(), run.completion_score);

  // A time-out would have opened the replay popup and started the level again.
  std::ifstream log_in(log);
  const std::string log_text{std::istreambuf_iterator<char>(log_in), {}};
  EXPECT_EQ(log_text.find(" Reload Scene "), std::string::npos);

  if (run.level < kLastLevel) {
    platform::Log store_log;
    const std::vector<std::string> next_lock{"Level" + std::to_string(run.level + 1) + "Lock"};
    const auto store = platform::SqlitePreferenceStore::open(prefs, next_lock, store_log);
    EXPECT_EQ(store->get_int(next_lock.front()), 1);
  }
}

class AutoplayLevelsTest : public testing::TestWithParam<LevelScene> {};

TEST_P(AutoplayLevelsTest, FinishesTheLevelBeforeTheClockRunsOut) {
  expect_finished(GetParam(), "1280x720");
}

/// A level played on the longest and the squarest screens: the tools, the bin
/// and the buttons come and go from further out, and the player still reaches
/// everything.
class AutoplayScreenShapeTest : public testing::TestWithParam<std::tuple<LevelScene, const char*>> {
};

TEST_P(AutoplayScreenShapeTest, FinishesTheLevelOnScreensOfOtherShapes) {
  expect_finished(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(LongAndSquare, AutoplayScreenShapeTest,
                         testing::Combine(testing::Values(test::kLevelScenes[0],
                                                          test::kLevelScenes[kLastLevel - 1]),
                                          testing::Values("2520x1080", "1152x1152")),
                         [](const auto& param) {
                           std::string size = std::get<1>(param.param);
                           size.replace(size.find('x'), 1, "By");
                           return "Level" + std::to_string(std::get<0>(param.param).level) + "At" +
                                  size;
                         });

INSTANTIATE_TEST_SUITE_P(EveryLevel, AutoplayLevelsTest, testing::ValuesIn(test::kLevelScenes),
                         [](const testing::TestParamInfo<LevelScene>& param) {
                           return "Level" + std::to_string(param.param.level);
                         });

}  // namespace
