#pragma once

#include <filesystem>

namespace platform::sqlite {

/// What a regular file is, judged by its first bytes.
enum class FileStart {
  Empty,   ///< no bytes: SQLite takes it as a new database (a first run stopped early)
  Sqlite,  ///< the 16 bytes every SQLite database begins with
  Other,   ///< anything else: not a database, damaged or whole, so someone else's
  Unreadable,
};

/// Reads the first bytes of `file` to tell an SQLite database, damaged or
/// not, from a file that never was one.
[[nodiscard]] FileStart file_start(const std::filesystem::path& file);

}  // namespace platform::sqlite
