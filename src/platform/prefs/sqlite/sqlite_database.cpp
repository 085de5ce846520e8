#include "platform/prefs/sqlite/sqlite_database.hpp"

#include <sqlite3.h>

#include <string>

#include "platform/prefs/sqlite/sqlite_error.hpp"

namespace platform::sqlite {

namespace {
/// How long a statement waits for another process's lock before giving up.
constexpr int kBusyTimeoutMs = 2000;
}  // namespace

void DatabaseCloser::operator()(sqlite3* db) const noexcept {
  sqlite3_close_v2(db);
}

Database open_database(const std::filesystem::path& file, int flags) {
  sqlite3* raw = nullptr;
  const int result = sqlite3_open_v2(file.string().c_str(), &raw, flags, nullptr);
  // SQLite hands back a connection even when opening fails; it still has to be closed.
  Database db(raw);
  if (result != SQLITE_OK) {
    throw Error(result, db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(result));
  }
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  return db;
}

void set_checkpoint_on_close(sqlite3* db, bool enabled) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

}  // namespace platform::sqlite
