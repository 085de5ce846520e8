#include "platform/prefs/sqlite/preference_table.hpp"

#include <sqlite3.h>

#include <limits>
#include <utility>
#include <vector>

#include "platform/prefs/sqlite/sqlite_database.hpp"
#include "platform/prefs/sqlite/sqlite_error.hpp"
#include "platform/prefs/sqlite/sqlite_statement.hpp"

namespace platform::preference_table {

namespace {

constexpr std::string_view kTableName = "prefs";

// Write-ahead logging with synchronous=FULL syncs the log on every commit, so a write is
// on disk when it returns, power cut included. (The rollback journal would need
// synchronous=EXTRA for that, as it only becomes final once the journal's deletion is
// synced.) The log also lets a reader in another process go on while a write happens.
constexpr std::string_view kJournalSetup = "PRAGMA journal_mode = WAL";
constexpr std::string_view kWriteAheadLogMode = "wal";
constexpr std::string_view kSyncSetup = "PRAGMA synchronous = FULL";
constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL)";

// The full check, not quick_check: that one leaves out whether the key index matches the
// table, and a damaged index makes lookups and writes miss rows (an unlock is lost).
constexpr std::string_view kIntegrityCheck = "PRAGMA integrity_check";
constexpr std::string_view kIntegrityCheckPassed = "ok";
constexpr std::string_view kCountSchemaObjects = "SELECT count(*) FROM sqlite_schema";
constexpr std::string_view kListColumns =
    "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1)";
constexpr std::string_view kBeginRead = "BEGIN";
constexpr std::string_view kCommit = "COMMIT";
constexpr std::string_view kRollback = "ROLLBACK";
constexpr std::string_view kSelectOne = "SELECT value FROM prefs WHERE key = ?1";
constexpr std::string_view kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";

struct Column {
  std::string name;
  std::string type;
  bool not_null = false;
  bool primary_key = false;
  bool operator==(const Column&) const = default;
};

/// The columns kCreateTable makes, as pragma_table_info reports them.
const std::vector<Column>& expected_columns() {
  static const std::vector<Column> columns = {
      {.name = "key", .type = "TEXT", .not_null = false, .primary_key = true},
      {.name = "value", .type = "INTEGER", .not_null = true, .primary_key = false},
  };
  return columns;
}

[[noreturn]] void reject(const std::string& reason) {
  throw sqlite::Error(SQLITE_CORRUPT, reason);
}

void check_integrity(sqlite3* db) {
  sqlite::Statement statement(db, kIntegrityCheck);
  if (!statement.step()) {
    reject("integrity_check returned nothing");
  }
  if (const std::string verdict = statement.column_text(0); verdict != kIntegrityCheckPassed) {
    reject("integrity_check failed: " + verdict);
  }
}

std::vector<Column> table_columns(sqlite3* db) {
  sqlite::Statement statement(db, kListColumns);
  statement.bind(1, kTableName);
  std::vector<Column> columns;
  while (statement.step()) {
    columns.push_back({.name = statement.column_text(0),
                       .type = statement.column_text(1),
                       .not_null = statement.column_int64(2) != 0,
                       .primary_key = statement.column_int64(3) != 0});
  }
  return columns;
}

bool has_no_schema_objects(sqlite3* db) {
  sqlite::Statement statement(db, kCountSchemaObjects);
  return statement.step() && statement.column_int64(0) == 0;
}

bool fits_int(sqlite3_int64 value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

/// False for a database with no tables at all; throws for one with the wrong tables.
bool has_expected_table(sqlite3* db) {
  const std::vector<Column> columns = table_columns(db);
  if (columns.empty()) {
    if (!has_no_schema_objects(db)) {
      reject("the database has no prefs table");
    }
    return false;
  }
  if (columns != expected_columns()) {
    reject("the prefs table has other columns than (key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
  }
  return true;
}

/// The rows of the keys asked for; the rest of the table is never read, so a
/// store grown large by something else costs no memory.
Values read_rows(sqlite3* db, std::span<const std::string> keys) {
  Values values;
  for (const std::string& key : keys) {
    sqlite::Statement statement(db, kSelectOne);
    statement.bind(1, key);
    if (!statement.step()) continue;
    // The type is asked before the value is read: reading may convert it.
    const bool is_integer = statement.column_type(0) == SQLITE_INTEGER;
    const sqlite3_int64 value = statement.column_int64(0);
    if (!is_integer || !fits_int(value)) {
      reject("the value of '" + key + "' is not an int");
    }
    values.emplace(key, static_cast<int>(value));
  }
  return values;
}

}  // namespace

Values read_checked(sqlite3* db, std::span<const std::string> keys) {
  // One read transaction, so that every check sees the same state of the file:
  // another copy of the game making the table between two of them would
  // otherwise make a new store look like someone else's database.
  Values values;
  sqlite::retry_while_busy([&] {
    sqlite::execute(db, kBeginRead);
    try {
      check_integrity(db);
      values = has_expected_table(db) ? read_rows(db, keys) : Values{};
    } catch (...) {
      sqlite3_exec(db, kRollback.data(), nullptr, nullptr, nullptr);
      throw;
    }
    sqlite::execute(db, kCommit);
    return true;
  });
  return values;
}

void prepare_for_writes(sqlite3* db) {
  // The switch may answer with the old mode instead of failing when another
  // copy holds the file for a moment: it is tried again until it takes.
  const bool in_write_ahead_log = sqlite::retry_while_busy([db] {
    sqlite::Statement statement(db, kJournalSetup);
    return statement.step() && statement.column_text(0) == kWriteAheadLogMode;
  });
  if (!in_write_ahead_log) {
    throw sqlite::Error(SQLITE_BUSY, "the journal could not be switched to the write-ahead log");
  }
  sqlite::execute(db, kSyncSetup);
  sqlite::retry_while_busy([db] {
    sqlite::execute(db, kCreateTable);
    return true;
  });
}

void write(sqlite3* db, std::string_view key, int value) {
  // Outside an explicit transaction SQLite commits the statement on its own before
  // step() returns.
  sqlite::retry_while_busy([&] {
    sqlite::Statement statement(db, kUpsert);
    statement.bind(1, key);
    statement.bind(2, value);
    statement.step();
    return true;
  });
}

}  // namespace platform::preference_table
