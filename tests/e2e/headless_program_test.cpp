// The program as tools and people run it: headless, with the flags of the README.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/engine_harness.hpp"
#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so each gets its own scratch folder, and errors()
// names the file inside it that is handed to run_program for standard error.
class HeadlessProgramTest : public testing::Test {
 protected:
  test::ScratchFolder scratch;
  fs::path errors() const { return scratch.path() / "stderr.txt"; }
};

TEST_F(HeadlessProgramTest, ShortRunWritesTheDumpAndTheLogAndSucceeds) {
  const fs::path dump = scratch.path() / "dump.json";
  const fs::path log = scratch.path() / "run.log";
  const auto run = test::run_program({"--headless", "--scene", "0", "--frames", "10", "--dump",
                                      dump.string(), "--log", log.string()},
                                     errors());
  EXPECT_EQ(run.exit_code, 0) << run.error_output;
  // Stops here when there is no dump, since the text check below would have nothing to read.
  ASSERT_TRUE(fs::exists(dump));
  EXPECT_TRUE(fs::exists(log));
  std::ifstream in(dump);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // This searches the raw text, so it depends on the dump being written with one space after the
  // colon.
  EXPECT_NE(text.find("\"frame\": 10"), std::string::npos) << text;
}

TEST_F(HeadlessProgramTest, AnErrorReachesStandardErrorAndTheLogButInfoLinesOnlyTheLog) {
  const fs::path log = scratch.path() / "run.log";
  // The parent folder is never created, so writing the dump fails while the log, placed directly
  // in the scratch folder, can still be written.
  const fs::path dump = scratch.path() / "missing" / "dump.json";
  const auto run = test::run_program({"--headless", "--scene", "0", "--frames", "10", "--dump",
                                      dump.string(), "--log", log.string()},
                                     errors());
  EXPECT_EQ(run.exit_code, 1);
  std::ifstream in(log);
  const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Both outputs must carry this same text, but only the log is expected to put the "[error] " tag
  // directly before it.
  const std::string line = "--dump: cannot write " + dump.string();
  EXPECT_NE(run.error_output.find(line), std::string::npos) << run.error_output;
  EXPECT_NE(logged.find("[error] " + line), std::string::npos) << logged;
  EXPECT_NE(logged.find("[info] "), std::string::npos) << logged;
  // The bare word is searched for, not the bracketed tag, so an info line in any format on
  // standard error fails the test.
  EXPECT_EQ(run.error_output.find("info"), std::string::npos) << run.error_output;
}

TEST_F(HeadlessProgramTest, BrokenSceneStopsTheRunWithOneLineNamingTheFault) {
  const fs::path content = scratch.path() / "content";
  fs::create_directories(content / "scenes");
  fs::copy(test::content_dir() / "sounds", content / "sounds", fs::copy_options::recursive);
  // The scene is well-formed JSON whose scale is a string, so the run gets past parsing and must
  // fail on the field itself. That is why the message can name the object and the field as well as
  // the file.
  std::ofstream(content / "scenes" / "00_menu.json")
      << R"({"objects": [{"name": "Menu", "scale": "big"}]})";

  const auto run = test::run_program(
      {"--headless", "--content", content.string(), "--scene", "0", "--frames", "1"}, errors());
  EXPECT_NE(run.exit_code, 0);
  // Counting newlines requires the single line to be terminated: a message without a newline
  // counts 0 and a second line counts 2, and both fail.
  EXPECT_EQ(std::count(run.error_output.begin(), run.error_output.end(), '\n'), 1)
      << run.error_output;
  EXPECT_NE(run.error_output.find("00_menu.json"), std::string::npos) << run.error_output;
  EXPECT_NE(run.error_output.find("'Menu'"), std::string::npos) << run.error_output;
  EXPECT_NE(run.error_output.find("'scale'"), std::string::npos) << run.error_output;
}

}  // namespace
