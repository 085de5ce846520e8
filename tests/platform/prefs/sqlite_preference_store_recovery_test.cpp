/*
 * Opens the preference store over files it cannot use and checks what becomes of them. A damaged
 * or foreign SQLite database is moved aside unchanged under a numbered name, and a fresh store
 * takes its place. Something that is not an SQLite file at all is refused with NotAPreferenceStore
 * and left alone, while an empty file is simply adopted. Most cases put something at file_, open
 * the store there, then compare bytes taken before and after, so the bytes must be read before the
 * first open.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/not_a_store_error.hpp"
#include "platform/prefs/sqlite/sqlite_preference_store.hpp"
#include "support/fixtures.hpp"
#include "support/scratch_folder.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

// A missing file gives an empty result and no error, so a comparison of two results proves
// something only if the file is known to exist.
Bytes read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The fixed seed gives the same bytes on every run, and different seeds give files that can be
// told apart.
Bytes random_bytes(std::uint32_t seed) {
  constexpr std::size_t kSize = 8192;
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  Bytes bytes(kSize);
  std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<char>(byte(generator)); });
  return bytes;
}

/// Random bytes behind SQLite's header: a database damaged past reading.
Bytes sqlite_file_of_noise(std::uint32_t seed) {
  // The length is given because the header's sixteenth byte is a NUL; a view built from the
  // pointer alone would stop at fifteen.
  constexpr std::string_view kHeader{"SQLite format 3\0", 16};
  Bytes bytes = random_bytes(seed);
  std::copy(kHeader.begin(), kHeader.end(), bytes.begin());
  return bytes;
}

constexpr bool kKeepWriteAheadLog = true;

/// Makes an SQLite file by running `sql` in it directly, as some other program would.
void make_database(const fs::path& file, const char* sql, bool keep_write_ahead_log = false) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  if (keep_write_ahead_log) {
    // Closing the last connection normally folds the log into the database and deletes it. This
    // has to be set before the close for the -wal file to remain.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

/// The keys the store reads at open in these cases.
const std::vector<std::string> kKnownKeys = {"level-1", "level-1-best-stars-and-other-details"};

/// A real store holding enough progress to span several database pages.
void make_store(const fs::path& file) {
  constexpr int kKeys = 300;
  Log log;
  // The store is closed when the function returns, so the caller may then cut the file. Keys
  // outside kKnownKeys can still be written.
  auto store = SqlitePreferenceStore::open(file, kKnownKeys, log);
  for (int level = 1; level <= kKeys; ++level) {
    store->set_int("level-" + std::to_string(level) + "-best-stars-and-other-details", level);
  }
}

fs::path set_aside_name(const fs::path& file, int number) {
  fs::path result = file;
  // += appends to the file name without a separator, where / would start a new path part:
  // "preferences.sqlite3" with 1 gives "preferences.sqlite3.corrupt-1".
  result += ".corrupt-" + std::to_string(number);
  return result;
}

class PreferenceRecoveryTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqlitePreferenceStore> open() {
    return SqlitePreferenceStore::open(file_, kKnownKeys, log_);
  }

  /// Opens the store over an unusable file and checks it was moved, untouched, to the
  /// `number`-th set-aside name, that a log line names both paths, and that the store
  /// starts empty and saves again.
  void expect_set_aside(int number) {
    // Taken before the open, which moves the file away and puts a new one in its place.
    const Bytes old_bytes = read_bytes(file_);
    const fs::path set_aside = set_aside_name(file_, number);

    auto store = open();

    ASSERT_TRUE(fs::exists(set_aside));
    EXPECT_EQ(read_bytes(set_aside), old_bytes);
    EXPECT_TRUE(std::any_of(log_.lines().begin(), log_.lines().end(), [&](const std::string& l) {
      // The set-aside path begins with the original path, so a plain search for the original would
      // be met by the set-aside name alone. The closing quote makes sure the original path is
      // named as well.
      return l.find(file_.string() + "'") != std::string::npos &&
             l.find(set_aside.string()) != std::string::npos;
    })) << ::testing::PrintToString(log_.lines());
    // One open may use up only one number, so `number` has to be the next free one when this
    // helper is called.
    EXPECT_FALSE(fs::exists(set_aside_name(file_, number + 1)));

    ASSERT_TRUE(store->is_persistent());
    EXPECT_FALSE(store->has_key("level-1-best-stars-and-other-details"));
    store->set_int("level-1", 1);
    // The store is closed first, so that the value read next comes from the file and not from this
    // object's memory.
    store.reset();
    EXPECT_EQ(open()->get_int("level-1"), 1);
  }

  ::test::ScratchFolder folder_;
  // Built from folder_, which must therefore be declared before it. Tests may point it elsewhere
  // before calling open().
  fs::path file_ = folder_.path() / "preferences.sqlite3";
  Log log_;
};

struct UnusableFile {
  const char* name;
  // Creates the unusable file at the path it is given.
  std::function<void(const fs::path&)> make;
};

// Test output names the case instead of dumping the struct's bytes.
void PrintTo(const UnusableFile& file, std::ostream* out) {
  *out << file.name;
}

// The parameter comes from WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in Test a second time.
class UnusableFileTest : public PreferenceRecoveryTest,
                         public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(UnusableFileTest, IsMovedAsideAndTheStoreStartsEmpty) {
  GetParam().make(file_);
  expect_set_aside(1);
}

INSTANTIATE_TEST_SUITE_P(
    Recovery, UnusableFileTest,
    ::testing::Values(
        UnusableFile{"HeaderFollowedByRandomBytes",
                     [](const fs::path& file) { write_bytes(file, sqlite_file_of_noise(1)); }},
        UnusableFile{"TruncatedStore",
                     [](const fs::path& file) {
                       make_store(file);
                       // The first half still holds the header, so the file is recognised as
                       // SQLite although many of its pages are gone.
                       fs::resize_file(file, fs::file_size(file) / 2);
                     }},
        UnusableFile{"OtherSchema",
                     [](const fs::path& file) {
                       make_database(file,
                                     "CREATE TABLE scores (name TEXT, points REAL);"
                                     "INSERT INTO scores VALUES ('kid', 3.5);");
                     }},
        UnusableFile{"PrefsTableWithOtherColumns",
                     [](const fs::path& file) {
                       // The table name is right, but the value column is text and the key is no
                       // primary key.
                       make_database(file, "CREATE TABLE prefs (key TEXT, value TEXT);");
                     }},
        // Found by the fuzzer: its key index lost rows, which only the full check sees,
        // and an unlock written through it was lost.
        UnusableFile{"IndexOutOfStepWithTheTable",
                     [](const fs::path& file) {
                       fs::copy_file(
                           ::test::fixture_dir("preferences") / "index_out_of_step.sqlite3", file);
                     }},
        UnusableFile{"ValueThatIsNotAnInt",
                     [](const fs::path& file) {
                       // SQLite keeps text in an INTEGER column when it cannot be converted, so
                       // this row goes in. It uses "level-1", one of the keys read at open, since
                       // rows under unknown keys are not looked at.
                       make_database(file,
                                     "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER NOT "
                                     "NULL);"
                                     "INSERT INTO prefs VALUES ('level-1', 'unlocked');");
                     }}),
    [](const ::testing::TestParamInfo<UnusableFile>& param_info) { return param_info.param.name; });

TEST_F(PreferenceRecoveryTest, EachCorruptionTakesTheNextFreeNumber) {
  write_bytes(file_, sqlite_file_of_noise(1));
  expect_set_aside(1);
  const Bytes first_copy = read_bytes(set_aside_name(file_, 1));

  // By now a working store stands at this path again. The other seed makes the second damaged file
  // differ from the first, so an overwritten copy would show.
  write_bytes(file_, sqlite_file_of_noise(2));
  expect_set_aside(2);
  EXPECT_EQ(read_bytes(set_aside_name(file_, 1)), first_copy);
}

TEST_F(PreferenceRecoveryTest, WriteAheadLogMovesWithTheDatabaseUntouched) {
  // Another program's database whose last writes are still only in its log. Folding the
  // log in would change the old file; leaving it behind would replay it into the new one.
  fs::path wal = file_;
  wal += "-wal";
  make_database(file_,
                "PRAGMA journal_mode = WAL;"
                "CREATE TABLE scores (name TEXT, points REAL);",
                kKeepWriteAheadLog);
  // Without a log here, both later reads would give empty bytes and the comparison would pass
  // without proving anything.
  ASSERT_TRUE(fs::exists(wal));
  const Bytes old_wal = read_bytes(wal);

  expect_set_aside(1);

  fs::path set_aside_wal = set_aside_name(file_, 1);
  set_aside_wal += "-wal";
  EXPECT_EQ(read_bytes(set_aside_wal), old_wal);
}

TEST_F(PreferenceRecoveryTest, EmptyFileIsTakenAsANewStore) {
  // This leaves a file of zero bytes, which SQLite itself takes as a new, empty database.
  write_bytes(file_, {});

  auto store = open();
  store->set_int("level-1", 1);
  store.reset();

  EXPECT_EQ(open()->get_int("level-1"), 1);
  // Adopting an empty file is not a recovery, so nothing is set aside and nothing is logged.
  EXPECT_FALSE(fs::exists(set_aside_name(file_, 1)));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PreferenceRecoveryTest, UnusableFolderFallsBackToMemory) {
  // A regular file where the store's folder should be: nothing can be created in it.
  const fs::path blocker = folder_.path() / "not-a-folder";
  write_bytes(blocker, {'x'});
  file_ = blocker / "preferences.sqlite3";

  auto store = open();
  store->set_int("level-1", 1);

  EXPECT_FALSE(store->is_persistent());
  // Within the run the value still reads back, although nothing was saved.
  EXPECT_EQ(store->get_int("level-1"), 1);
  EXPECT_TRUE(log_.contains("memory only")) << ::testing::PrintToString(log_.lines());
  EXPECT_EQ(read_bytes(blocker), Bytes{'x'});
}

/// Everything in the folder, each with its bytes, and the file's modification time.
struct FolderState {
  // Keyed by name, so the order in which the folder is listed does not matter, and an added,
  // removed or renamed file makes two states unequal.
  std::map<std::string, Bytes> files;
  // Shows a rewrite that left the bytes the same.
  fs::file_time_type file_time;
  bool operator==(const FolderState&) const = default;
};

// `file` must exist, or last_write_time throws. Subfolders count by name only; their contents are
// not read.
FolderState folder_state(const fs::path& folder, const fs::path& file) {
  FolderState state;
  for (const auto& entry : fs::directory_iterator(folder)) {
    state.files[entry.path().filename().string()] =
        entry.is_regular_file() ? read_bytes(entry.path()) : Bytes{};
  }
  state.file_time = fs::last_write_time(file);
  return state;
}

// A mistyped path names a file of someone else's: nothing may move or write it.
TEST_F(PreferenceRecoveryTest, FileThatIsNoDatabaseIsLeftExactlyAsItWas) {
  struct Foreign {
    const char* what;
    Bytes bytes;
  };
  const std::string notes = "Shopping: pool chlorine, a new net.\n";
  // The three-byte case starts like SQLite's header but is too short to be one. Unlike an empty
  // file, it must not be taken for a new store.
  const Foreign foreigns[] = {
      {"a text file", Bytes(notes.begin(), notes.end())},
      {"random bytes", random_bytes(1)},
      {"fewer bytes than a header", Bytes{'S', 'Q', 'L'}},
  };
  for (const Foreign& foreign : foreigns) {
    SCOPED_TRACE(foreign.what);
    ::test::ScratchFolder folder;
    const fs::path file = folder.path() / "notes.txt";
    write_bytes(file, foreign.bytes);
    const FolderState before = folder_state(folder.path(), file);

    Log log;
    try {
      (void)SqlitePreferenceStore::open(file, kKnownKeys, log);
      // ADD_FAILURE lets the test go on, so the checks of the folder below still run, as do the
      // remaining cases.
      ADD_FAILURE() << "opened as a store";
    } catch (const NotAPreferenceStore& e) {
      EXPECT_NE(std::string(e.what()).find("'" + file.string() + "'"), std::string::npos)
          << e.what();
    }
    // Compares the whole folder, so a set-aside copy or a stray -wal file beside the original
    // would fail too.
    EXPECT_EQ(folder_state(folder.path(), file), before);
    EXPECT_EQ(read_bytes(file), foreign.bytes);
  }
}

TEST_F(PreferenceRecoveryTest, SomethingOtherThanAFileIsLeftWhereItIsAndTheRunRefused) {
  struct Stand {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const Stand stands[] = {
      {"a folder",
       [](const fs::path& at) {
         fs::create_directory(at);
         write_bytes(at / "inside.txt", {'x'});
       }},
      {"a device", [](const fs::path& at) { fs::create_symlink("/dev/null", at); }},
  };
  for (const Stand& stand : stands) {
    SCOPED_TRACE(stand.what);
    // The description doubles as the file name, which the last check of this test relies on.
    file_ = folder_.path() / stand.what;
    stand.make(file_);
    // symlink_status looks at the link itself. With status, the device case would describe
    // /dev/null and would not notice that the link had been replaced by another way to it.
    const auto before = fs::symlink_status(file_).type();

    Log log;
    EXPECT_THROW((void)SqlitePreferenceStore::open(file_, kKnownKeys, log), NotAPreferenceStore);

    EXPECT_EQ(fs::symlink_status(file_).type(), before);
    EXPECT_FALSE(fs::exists(set_aside_name(file_, 1)));
  }
  // The folder's type alone would not show that its contents survived.
  EXPECT_EQ(read_bytes(folder_.path() / "a folder" / "inside.txt"), Bytes{'x'});
}

}  // namespace
}  // namespace platform
