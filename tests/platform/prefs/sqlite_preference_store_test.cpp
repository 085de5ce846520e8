#include "platform/prefs/sqlite/sqlite_preference_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/sqlite/preference_table.hpp"
#include "platform/prefs/sqlite/sqlite_database.hpp"
#include "platform/prefs/sqlite/sqlite_statement.hpp"
#include "support/fixtures.hpp"
#include "support/scratch_folder.hpp"

namespace platform {
namespace {

/// SQLite's PRAGMA synchronous levels: OFF 0, NORMAL 1, FULL 2, EXTRA 3.
constexpr int kSynchronousFull = 2;

std::string pragma(sqlite3* db, const std::string& name) {
  sqlite::Statement statement(db, "PRAGMA " + name);
  return statement.step() ? statement.column_text(0) : std::string();
}

class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqlitePreferenceStore> open() {
    return SqlitePreferenceStore::open(file_, known_keys_, log_);
  }

  /// The keys the store reads at open, as the game's list would name them.
  std::vector<std::string> known_keys_ = {"level-1", "level-2", "level-3", "lowest", "highest"};
  ::test::ScratchFolder folder_;
  // In a folder that does not exist yet: the store has to make it.
  std::filesystem::path file_ = folder_.path() / "pool-cleanup" / "preferences.sqlite3";
  Log log_;
};

TEST_F(SqlitePreferenceStoreTest, NewStoreIsEmptyAndBackedByAFile) {
  auto store = open();

  EXPECT_EQ(store->get_int("level-1"), 0);
  EXPECT_FALSE(store->has_key("level-1"));
  EXPECT_TRUE(store->is_persistent());
  EXPECT_TRUE(std::filesystem::exists(file_));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SqlitePreferenceStoreTest, ValuesReadBackAndSurviveReopening) {
  const std::vector<std::pair<std::string, int>> writes = {
      {"level-1", 1},
      {"level-2", 0},  // a stored zero is still a key
      {"lowest", std::numeric_limits<int>::min()},
      {"highest", std::numeric_limits<int>::max()},
      {"level-3", 5},
      {"level-3", -7},  // the last write wins
  };
  const std::vector<std::pair<std::string, int>> expected = {
      {"level-1", 1},
      {"level-2", 0},
      {"lowest", std::numeric_limits<int>::min()},
      {"highest", std::numeric_limits<int>::max()},
      {"level-3", -7},
  };
  auto expect_all = [&](const PreferenceStore& store, const char* when) {
    for (const auto& [key, value] : expected) {
      EXPECT_TRUE(store.has_key(key)) << key << " " << when;
      EXPECT_EQ(store.get_int(key), value) << key << " " << when;
    }
  };

  auto store = open();
  for (const auto& [key, value] : writes) {
    store->set_int(key, value);
  }
  expect_all(*store, "before reopening");
  store.reset();

  expect_all(*open(), "after reopening");
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SqlitePreferenceStoreTest, KeysThatLookLikeSqlAreStoredAsPlainKeys) {
  const std::vector<std::string> keys = {
      "a'); DROP TABLE prefs;--",
      "\" OR 1=1 --",
      "'",
      "",
      "level ' || 'x",
      std::string("nul\0inside", 10),
      "bassin-\xF0\x9F\x8F\x8A",
  };
  known_keys_.insert(known_keys_.end(), keys.begin(), keys.end());
  auto store = open();
  store->set_int("level-1", 1);
  int value = 100;
  for (const std::string& key : keys) {
    store->set_int(key, ++value);
  }
  store.reset();

  store = open();
  value = 100;
  for (const std::string& key : keys) {
    EXPECT_EQ(store->get_int(key), ++value) << key;
  }
  EXPECT_EQ(store->get_int("level-1"), 1);
  EXPECT_FALSE(store->has_key("nul"));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SqlitePreferenceStoreTest, StoreKeptByAnEarlierRunOpensWithItsValues) {
  std::filesystem::create_directories(file_.parent_path());
  std::filesystem::copy_file(::test::fixture_dir("preferences") / "unlocked_to_level_4.sqlite3",
                             file_);
  known_keys_ = {"Level2Lock", "Level4Lock", "Level5Lock", "ConsentSet"};

  auto store = open();
  EXPECT_EQ(store->get_int("Level2Lock"), 1);
  EXPECT_EQ(store->get_int("Level4Lock"), 1);
  EXPECT_FALSE(store->has_key("Level5Lock"));
  EXPECT_TRUE(store->has_key("ConsentSet"));
  EXPECT_EQ(store->get_int("ConsentSet"), 0);
  EXPECT_FALSE(store->has_key("Level3Lock"));  // stored, but not asked for
  EXPECT_TRUE(log_.lines().empty()) << ::testing::PrintToString(log_.lines());
}

TEST_F(SqlitePreferenceStoreTest, OnlyTheKnownKeysAreRead) {
  open()->set_int("level-1", 1);
  // Another program filled the table with rows of its own, one of them no int at all.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other,
                         "INSERT INTO prefs VALUES ('theme', 3);"
                         "INSERT INTO prefs VALUES ('notes', 'not a number');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);

  auto store = open();
  EXPECT_TRUE(store->is_persistent());
  EXPECT_EQ(store->get_int("level-1"), 1);
  EXPECT_FALSE(store->has_key("theme"));
  EXPECT_TRUE(log_.lines().empty()) << ::testing::PrintToString(log_.lines());
}

TEST_F(SqlitePreferenceStoreTest, WriteFinishedRightBeforeTheProcessIsKilledIsKept) {
  open()->set_int("level-1", 1);

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // No destructor, no close: the process ends the moment set_int returns.
    Log child_log;
    auto store = SqlitePreferenceStore::open(file_, known_keys_, child_log);
    store->set_int("level-1", 2);
    store->set_int("level-2", 1);
    std::raise(SIGKILL);
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

  auto store = open();
  EXPECT_EQ(store->get_int("level-1"), 2);
  EXPECT_EQ(store->get_int("level-2"), 1);
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SqlitePreferenceStoreTest, FailedWriteIsLoggedNotThrownAndKeptForTheRun) {
  auto store = open();
  // Another program breaks the file under the running game.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "DROP TABLE prefs", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  EXPECT_NO_THROW(store->set_int("level-2", 1));

  EXPECT_EQ(store->get_int("level-2"), 1);
  EXPECT_TRUE(log_.contains("could not save 'level-2'")) << ::testing::PrintToString(log_.lines());
}

// A committed write survives a crash or a power cut only with the write-ahead
// log synced on every commit: the journal mode is kept in the store's file,
// the sync level is set on each connection the store prepares for writing.
TEST_F(SqlitePreferenceStoreTest, WritesGoThroughAWriteAheadLogSyncedOnEveryCommit) {
  auto store = open();
  ASSERT_TRUE(store->is_persistent());
  const sqlite::Database reader = sqlite::open_database(file_, SQLITE_OPEN_READONLY);
  EXPECT_EQ(pragma(reader.get(), "journal_mode"), "wal");

  const sqlite::Database writer = sqlite::open_database(folder_.path() / "prepared.sqlite3",
                                                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  preference_table::prepare_for_writes(writer.get());
  EXPECT_EQ(pragma(writer.get(), "journal_mode"), "wal");
  EXPECT_GE(std::stoi(pragma(writer.get(), "synchronous")), kSynchronousFull);
}

/// Copies of the game that open the store at the same moment, each then saving
/// its own key, as three windows started together do.
void race_copies(const std::filesystem::path& file, const std::vector<std::string>& keys) {
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  std::vector<pid_t> copies;
  for (const std::string& key : keys) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      close(start[1]);
      char go = 0;
      (void)!read(start[0], &go, 1);  // returns when the parent closes its end
      Log log;
      auto store = SqlitePreferenceStore::open(file, keys, log);
      store->set_int(key, 1);
      _exit(store->failed() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    copies.push_back(child);
  }
  close(start[0]);
  close(start[1]);  // all copies go at once
  for (const pid_t copy : copies) {
    int status = 0;
    ASSERT_EQ(waitpid(copy, &status, 0), copy);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "a copy failed";
  }
}

/// What a version before the write-ahead log left: the table in a file kept
/// with the rollback journal, so that every copy has to switch it.
void make_rollback_journal_store(const std::filesystem::path& file) {
  const sqlite::Database older =
      sqlite::open_database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite::execute(older.get(), "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
}

// The switch to the write-ahead log, the table's creation and each write wait
// for the other copies instead of failing with "database is locked" (and the
// check of a file never sees another copy half way through making it).
TEST_F(SqlitePreferenceStoreTest, CopiesStartedTogetherKeepEveryonesKey) {
  constexpr int kRounds = 12;
  const std::vector<std::string> keys = {"level-1", "level-2", "level-3"};
  std::filesystem::create_directories(file_.parent_path());
  for (int round = 0; round < kRounds; ++round) {
    const bool older_store = round % 2 == 1;
    SCOPED_TRACE(older_store ? "an older store" : "no store yet");
    std::filesystem::remove_all(file_.parent_path());
    std::filesystem::create_directories(file_.parent_path());
    if (older_store) make_rollback_journal_store(file_);

    race_copies(file_, keys);

    const auto store = open();
    for (const std::string& key : keys) EXPECT_EQ(store->get_int(key), 1) << key;
  }
}

}  // namespace
}  // namespace platform
