/*
 * Sorts SQLite result codes into the groups callers act on, comparing only the low byte, so an
 * extended code such as SQLITE_BUSY_SNAPSHOT (517 = 2 * 256 + 5) counts as plain SQLITE_BUSY (5).
 */
#include "platform/prefs/sqlite/sqlite_error.hpp"

#include <sqlite3.h>

namespace platform::sqlite {

namespace {
/// Extended result codes keep their primary code in the low byte.
constexpr int kPrimaryCodeMask = 0xff;
}  // namespace

Error::Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

// Takes in both lock codes, so whatever is_lock_held() accepts is transient too.
bool Error::is_transient() const {
  switch (code_ & kPrimaryCodeMask) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
      return true;
    default:
      return false;
  }
}

bool Error::is_lock_held() const {
  const int primary = code_ & kPrimaryCodeMask;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool Error::is_write_refused() const {
  switch (code_ & kPrimaryCodeMask) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return true;
    default:
      return false;
  }
}

}  // namespace platform::sqlite
