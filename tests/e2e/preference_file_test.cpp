// The program and the preference file it is pointed at: a file that is no
// store is never touched, a store that cannot be written still shows its
// progress, and copies started together keep each other's unlocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/prefs/sqlite/sqlite_preference_store.hpp"
#include "support/program_run.hpp"
#include "support/scoped_environment.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kFault = 1;
const std::string kNotes = "Pool party on Saturday.\nBring towels.\n";

std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Every file under `folder` with its bytes, so that a renamed, added or
/// changed file shows.
std::map<std::string, std::string> files_under(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), folder).string()] = read_text(entry.path());
    }
  }
  return files;
}

long lines_in(const std::string& text) {
  return std::count(text.begin(), text.end(), '\n');
}

class ForeignFileTest : public testing::Test {
 protected:
  /// Writes the notes at `file` and remembers the folder and the file's time.
  void write_notes(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << kNotes;
    before_ = files_under(work_);
    time_before_ = fs::last_write_time(file);
  }

  void expect_untouched(const fs::path& file, const test::ProgramResult& run) {
    EXPECT_EQ(run.exit_code, kFault) << run.error_output;
    EXPECT_EQ(lines_in(run.error_output), 1) << run.error_output;
    EXPECT_NE(run.error_output.find("'" + file.string() + "' is not a preference store"),
              std::string::npos)
        << run.error_output;
    EXPECT_EQ(read_text(file), kNotes);
    EXPECT_EQ(fs::last_write_time(file), time_before_);
    EXPECT_EQ(files_under(work_), before_);
  }

  test::ScratchFolder scratch_;
  fs::path work_ = scratch_.path() / "work";
  std::map<std::string, std::string> before_;
  fs::file_time_type time_before_;
};

TEST_F(ForeignFileTest, NamedByThePrefsFlagIsLeftAsItWasAndTheRunRefused) {
  const fs::path notes = work_ / "notes.txt";
  write_notes(notes);

  const auto run = test::run_program(
      {"--headless", "--scene", "3", "--autoplay", "--seconds", "60", "--prefs", notes.string()},
      scratch_.path() / "stderr.txt");

  expect_untouched(notes, run);
  EXPECT_NE(run.error_output.find("--prefs"), std::string::npos) << run.error_output;
}

TEST_F(ForeignFileTest, AtThePathTheEnvironmentGivesIsLeftAsItWasAndTheWindowNotOpened) {
  const fs::path store = work_ / "pool-cleanup" / "preferences.sqlite3";
  write_notes(store);
  const test::ScopedEnvironment data_home("XDG_DATA_HOME", work_.string());
  const test::ScopedEnvironment cache_home("XDG_CACHE_HOME", (scratch_.path() / "cache").string());
  const test::ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
  const test::ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");

  const auto run = test::run_program({"--quit-after", "1"}, scratch_.path() / "stderr.txt");

  expect_untouched(store, run);
}

}  // namespace
