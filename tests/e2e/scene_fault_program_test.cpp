// A headless run that meets a level scene it cannot load in the middle of
// play ends with the one error line and a non-zero exit, and leaves the
// progress already saved as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/log.hpp"
#include "platform/prefs/sqlite/sqlite_preference_store.hpp"
#include "support/fixtures.hpp"
#include "support/game_harness.hpp"
#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"
#include "walk_to_level_one.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kFault = 1;
/// Long enough to reach level 1 (frame 319) and well past it.
constexpr const char* kFrames = "600";

TEST(SceneFaultProgram, EndsTheHeadlessRunWithTheErrorLineAndKeepsTheProgress) {
  test::ScratchFolder scratch;
  const fs::path content = scratch.path() / "content";
  fs::copy(test::content_dir(), content, fs::copy_options::recursive);
  fs::remove(content / "scenes" / "03_level_1.json");
  const fs::path taps = scratch.path() / "taps.jsonl";
  std::ofstream(taps) << test::kWalkToLevelOne;
  const fs::path prefs = scratch.path() / "prefs.sqlite3";
  fs::copy_file(test::fixture_dir("preferences") / "unlocked_to_level_4.sqlite3", prefs);

  const auto run =
      test::run_program({"--headless", "--frames", kFrames, "--content", content.string(),
                         "--input", taps.string(), "--prefs", prefs.string()},
                        scratch.path() / "stderr.txt");

  EXPECT_EQ(run.exit_code, kFault) << run.error_output;
  EXPECT_EQ(std::count(run.error_output.begin(), run.error_output.end(), '\n'), 1)
      << run.error_output;
  EXPECT_NE(run.error_output.find("scene 3 (expected 03_"), std::string::npos) << run.error_output;
  platform::Log log;
  const std::vector<std::string> keys = {"Level2Lock", "Level3Lock", "Level4Lock", "Level5Lock"};
  const auto store = platform::SqlitePreferenceStore::open(prefs, keys, log);
  EXPECT_EQ(store->get_int("Level2Lock"), 1);
  EXPECT_EQ(store->get_int("Level4Lock"), 1);
  EXPECT_FALSE(store->has_key("Level5Lock"));
}

}  // namespace
