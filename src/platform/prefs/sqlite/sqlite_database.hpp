#pragma once

#include <filesystem>
#include <memory>

struct sqlite3;

namespace platform::sqlite {

struct DatabaseCloser {
  void operator()(sqlite3* db) const noexcept;
};

/// An open SQLite connection, closed when the handle goes.
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

/// Opens `file` with the given SQLITE_OPEN_* flags; throws sqlite::Error when it cannot.
[[nodiscard]] Database open_database(const std::filesystem::path& file, int flags);

/// Whether closing the connection folds the write-ahead log back into the database file.
/// Turned off while a file is only being examined, so a file found to be damaged is left
/// byte for byte as it was.
void set_checkpoint_on_close(sqlite3* db, bool enabled);

}  // namespace platform::sqlite
