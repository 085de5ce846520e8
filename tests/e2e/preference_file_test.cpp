// The program and the preference file it is pointed at: a file that is no
// store is never touched, and a store that cannot be written still shows its
// progress.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/log.hpp"
#include "platform/prefs/sqlite/sqlite_preference_store.hpp"
#include "support/program_run.hpp"
#include "support/scoped_environment.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// The exit code expected both when a file is refused as a store and when progress could not be
// saved.
constexpr int kFault = 1;
const std::string kNotes = "Pool party on Saturday.\nBring towels.\n";

std::string read_text(const fs::path& file) {
  // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an
  // empty string.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Every file under `folder` with its bytes, so that a renamed, added or
/// changed file shows.
std::map<std::string, std::string> files_under(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      // Keys are paths relative to `folder`. Folders themselves are skipped, so a new empty one
      // does not show.
      files[fs::relative(entry.path(), folder).string()] = read_text(entry.path());
    }
  }
  return files;
}

// Counts newlines, so a last line without one is not counted.
long lines_in(const std::string& text) {
  return std::count(text.begin(), text.end(), '\n');
}

class ForeignFileTest : public testing::Test {
 protected:
  /// Writes the notes at `file` and remembers the folder and the file's time.
  void write_notes(const fs::path& file) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the notes are on disk
    // before the snapshot and the file time are taken.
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
    // The time catches a rewrite with the same bytes, which the text comparison above would miss.
    EXPECT_EQ(fs::last_write_time(file), time_before_);
    // Comparing the whole folder also catches a file left beside the notes, such as a database
    // journal.
    EXPECT_EQ(files_under(work_), before_);
  }

  test::ScratchFolder scratch_;
  // A subfolder of its own, because the run's stderr.txt goes into the scratch folder and would
  // otherwise show up as a change in the snapshot.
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
  // No flag names this path: the run has to arrive at it from XDG_DATA_HOME, and the error line
  // checked below must quote it.
  const fs::path store = work_ / "pool-cleanup" / "preferences.sqlite3";
  write_notes(store);
  const test::ScopedEnvironment data_home("XDG_DATA_HOME", work_.string());
  // The cache is kept outside `work_`, so nothing written there can upset the snapshot.
  const test::ScopedEnvironment cache_home("XDG_CACHE_HOME", (scratch_.path() / "cache").string());
  // SDL's dummy drivers let a run without --headless go ahead on a machine with no display or
  // sound device.
  const test::ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
  const test::ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");

  const auto run = test::run_program({"--quit-after", "1"}, scratch_.path() / "stderr.txt");

  expect_untouched(store, run);
}

/// The user the program runs as where this test runs as root, whom
/// permissions bind: nobody.
constexpr const char* kUnprivilegedId = "65534";

/// Runs the program as a user who may read the store but not write its
/// folder: as nobody under root (which permissions do not bind), as the
/// test's own user otherwise.
test::ProgramResult run_unprivileged(const std::vector<std::string>& arguments,
                                     const fs::path& error_file) {
  // Root ignores the permission bits the fixture sets, so only then is the program started through
  // setpriv. Clearing the groups keeps root's supplementary groups from granting access.
  if (::geteuid() != 0) return test::run_program(arguments, error_file);
  return test::run_program(arguments, error_file,
                           {"setpriv", std::string("--reuid=") + kUnprivilegedId,
                            std::string("--regid=") + kUnprivilegedId, "--clear-groups"});
}

// Looks at the first button of the first object with the level's name. A level with no such object
// counts as not enabled.
bool level_button_enabled(const nlohmann::json& dump, int level) {
  for (const auto& object : dump["objects"]) {
    if (object["name"] == "LevelButton" + std::to_string(level)) {
      return object["buttons"][0]["enabled"].get<bool>();
    }
  }
  return false;
}

class ReadOnlyStoreTest : public testing::Test {
 protected:
  // The order matters: the store is created and written while its folder is still writable, and
  // only then are the permissions taken away.
  ReadOnlyStoreTest() {
    fs::create_directories(store_.parent_path());
    fs::create_directories(out_);
    {
      platform::Log log;
      platform::SqlitePreferenceStore::open(store_, {}, log)->set_int("Level2Lock", 1);
    }
    // The program may run as another user than the one who made this folder, and it must still be
    // able to write its dump here.
    fs::permissions(out_, fs::perms::all);
    fs::permissions(store_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Read and execute without write: the store can be reached and opened, but no file can be
    // created beside it, which SQLite needs for a rollback journal.
    fs::permissions(store_.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                              fs::perms::group_read | fs::perms::group_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
  }
  ~ReadOnlyStoreTest() override {
    // Deleting a file needs write permission on its folder. This body runs before `scratch_` is
    // destroyed, so the cleanup can then remove the store even when the test is not root.
    fs::permissions(store_.parent_path(), fs::perms::owner_all, fs::perm_options::add);
  }

  test::ScratchFolder scratch_;
  fs::path store_ = scratch_.path() / "kept" / "preferences.sqlite3";
  fs::path out_ = scratch_.path() / "out";
};

TEST_F(ReadOnlyStoreTest, ShowsItsProgressOnTheLevelSelection) {
  const fs::path dump = out_ / "dump.json";
  const auto run = run_unprivileged({"--headless", "--scene", "1", "--frames", "3", "--prefs",
                                     store_.string(), "--dump", dump.string()},
                                    scratch_.path() / "stderr.txt");

  EXPECT_EQ(run.exit_code, 0) << run.error_output;
  // A store that can only be read is no reason for a message as long as nothing has to be saved.
  EXPECT_EQ(run.error_output, "");
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in);
  // The fixture saved only Level2Lock = 1, so button 2 is open and button 3 is not.
  EXPECT_TRUE(level_button_enabled(state, 2));
  EXPECT_FALSE(level_button_enabled(state, 3));
}

TEST_F(ReadOnlyStoreTest, AnUnlockItCannotKeepIsSaidOnceAndFailsTheRun) {
  // Scene 4 is level 2, as level 1 is scene 3. Winning it unlocks level 3, so Level3Lock is the
  // key the program fails to save.
  const auto run = run_unprivileged(
      {"--headless", "--scene", "4", "--autoplay", "--seconds", "200", "--prefs", store_.string()},
      scratch_.path() / "stderr.txt");

  EXPECT_EQ(run.exit_code, kFault) << run.error_output;
  EXPECT_EQ(lines_in(run.error_output), 1) << run.error_output;
  EXPECT_NE(run.error_output.find("could not save 'Level3Lock'"), std::string::npos)
      << run.error_output;
  EXPECT_NE(run.error_output.find("kept for this run only"), std::string::npos) << run.error_output;
}

}  // namespace
