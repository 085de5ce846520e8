#include "platform/prefs/sqlite/sqlite_database.hpp"

#include <sqlite3.h>

#include <string>
#include <thread>

#include "platform/prefs/sqlite/sqlite_error.hpp"

namespace platform::sqlite {

namespace {
/// The pause between two attempts of retry_while_busy: short against the
/// few milliseconds another copy holds the lock for.
constexpr std::chrono::milliseconds kRetryPause{5};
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
  sqlite3_busy_timeout(db.get(), static_cast<int>(kBusyTimeout.count()));
  return db;
}

Database open_immutable(const std::filesystem::path& file) {
  // A URI names the file: the characters a URI gives a meaning are escaped.
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr const char* kHex = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xf];
    } else {
      uri += c;
    }
  }
  uri += "?immutable=1";
  return open_database(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

void set_checkpoint_on_close(sqlite3* db, bool enabled) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

bool retry_while_busy(const std::function<bool()>& attempt) {
  const auto deadline = std::chrono::steady_clock::now() + kBusyTimeout;
  for (;;) {
    const bool last_chance = std::chrono::steady_clock::now() >= deadline;
    try {
      if (attempt()) return true;
      if (last_chance) return false;
    } catch (const Error& error) {
      if (!error.is_lock_held() || last_chance) throw;
    }
    std::this_thread::sleep_for(kRetryPause);
  }
}

}  // namespace platform::sqlite
