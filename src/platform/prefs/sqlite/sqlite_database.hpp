#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

struct sqlite3;

namespace platform::sqlite {

struct DatabaseCloser {
  void operator()(sqlite3* db) const noexcept;
};

/// How long a statement waits for another process's lock before giving up.
inline constexpr std::chrono::milliseconds kBusyTimeout{2000};

/// An open SQLite connection, closed when the handle goes.
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

/// Opens `file` with the given SQLITE_OPEN_* flags; throws sqlite::Error when it cannot.
[[nodiscard]] Database open_database(const std::filesystem::path& file, int flags);

/// Opens `file` read-only as a file nothing changes while it is open (SQLite's
/// "immutable"): for a database in write-ahead-log mode whose folder cannot be
/// written, where SQLite cannot make the shared-memory file a plain read-only
/// connection needs. Only right where no log of later writes lies beside it.
[[nodiscard]] Database open_immutable(const std::filesystem::path& file);

/// Whether closing the connection folds the write-ahead log back into the database file.
/// Turned off while a file is only being examined, so a file found to be damaged is left
/// byte for byte as it was.
void set_checkpoint_on_close(sqlite3* db, bool enabled);

/// Runs `attempt` again, after a short pause, while it fails because another
/// connection holds a lock (sqlite::Error, busy or locked) or returns false,
/// for as long as kBusyTimeout; then lets the last failure through, or
/// returns false. SQLite's own wait (the busy timeout) does not cover every
/// case: a switch of the journal mode, or a read that has to become a write,
/// gives up at once rather than risk a deadlock, and another copy of the game
/// starting at the same moment meets exactly these.
bool retry_while_busy(const std::function<bool()>& attempt);

}  // namespace platform::sqlite
