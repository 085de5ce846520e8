// The way home from a level through the program, by keys from a script: the
// back key's question answered yes and no, and the home button shown only in
// one-switch play.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// When the first key goes down, and the time between keys (game seconds).
constexpr double kFirstKey = 1.0;
constexpr double kKeyGap = 0.3;
constexpr int kLevelOneScene = 3;
constexpr int kMainMenuScene = 0;

// One run: `flags` are added to the common arguments and `keys` are pressed in order. The last two
// fields are compared only when the run ends in level 1, so in the row that ends on the main menu
// they have no effect.
struct Case {
  const char* name;
  std::vector<std::string> flags;
  std::vector<std::string> keys;
  int scene;
  bool question_open;
  bool home_button_shown;
};

// After Escape, one Tab and Enter answers yes, while a second Tab moves on to no. A second Escape
// also leaves the level on, with the question closed.
const Case kCases[] = {
    {"BackKeyTabEnterGoesHome", {}, {"Escape", "Tab", "Enter"}, kMainMenuScene, false, false},
    {"BackKeyAnsweredNoStays", {}, {"Escape", "Tab", "Tab", "Enter"}, kLevelOneScene, false, false},
    {"BackKeyTwiceStays", {"--scan"}, {"Escape", "Escape"}, kLevelOneScene, false, true},
    {"BackKeyAsksInScanning", {"--scan"}, {"Escape"}, kLevelOneScene, true, true},
    {"TouchPlayShowsNoHomeButton", {}, {}, kLevelOneScene, false, false},
};

// The first object of that name, or null. The pointer points into `dump`, which must outlive it.
const json* object_named(const json& dump, const std::string& name) {
  for (const json& o : dump["objects"]) {
    if (o["name"] == name) return &o;
  }
  return nullptr;
}

class WayHomeProgram : public testing::TestWithParam<Case> {
 protected:
  // Each key is held for half the gap, so it is up before the next goes down: Escape at 1.0 to
  // 1.15, Tab at 1.3 to 1.45. Without keys the file is still created, empty. The stream closes on
  // return, so the script is fully written before the program reads it.
  fs::path script(const std::vector<std::string>& keys) {
    const fs::path file = scratch_.path() / "keys.jsonl";
    std::ofstream out(file);
    double t = kFirstKey;
    for (const std::string& key : keys) {
      out << json{{"t", t}, {"event", "key_down"}, {"key", key}}.dump() << '\n';
      out << json{{"t", t + kKeyGap / 2}, {"event", "key_up"}, {"key", key}}.dump() << '\n';
      t += kKeyGap;
    }
    return file;
  }

  test::ScratchFolder scratch_;
};

TEST_P(WayHomeProgram, EndsWhereTheKeysLead) {
  const Case& c = GetParam();
  const fs::path dump = scratch_.path() / "dump.json";
  // The run lasts 1.0 + 0.3 * 6 = 2.8 s. The longest script, four keys, has its last release at
  // 2.05 s, which leaves 0.75 s for the answer to take effect.
  std::vector<std::string> arguments = {"--headless",
                                        "--scene",
                                        std::to_string(kLevelOneScene),
                                        "--prefs",
                                        (scratch_.path() / "preferences.sqlite3").string(),
                                        "--input",
                                        script(c.keys).string(),
                                        "--seconds",
                                        std::to_string(kFirstKey + kKeyGap * 6),
                                        "--dump",
                                        dump.string()};
  arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
  const test::ProgramResult run = test::run_program(arguments, scratch_.path() / "stderr.txt");
  ASSERT_EQ(run.exit_code, 0) << run.error_output;
  std::ifstream in(dump);
  const json state = json::parse(in);
  ASSERT_EQ(state["scene"], c.scene);
  if (c.scene != kLevelOneScene) return;
  const json* question = object_named(state, "HomeDialog");
  const json* button = object_named(state, "HomeButton");
  // Both must stop the test on null, since the checks below dereference them.
  ASSERT_NE(question, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ((*question)["active"], c.question_open);
  EXPECT_EQ((*button)["active"], c.home_button_shown);
}

// GoogleTest needs these names unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Keys, WayHomeProgram, testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
