#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

/// `file` with `suffix` added to its name: where SQLite keeps a database's
/// companion files ("-wal", "-shm", "-journal").
[[nodiscard]] std::filesystem::path with_suffix(const std::filesystem::path& file,
                                                std::string_view suffix);

/// Moves an unusable SQLite database to `<name>.corrupt-<N>`, N the first number not yet
/// taken, so every earlier copy is kept. Its journal, write-ahead log and shared-memory
/// files move with it: left behind, SQLite would replay them into the next database made
/// under the old name. Returns the new path, or an empty path with `error` set.
[[nodiscard]] std::filesystem::path set_aside_database(const std::filesystem::path& file,
                                                       std::error_code& error);

}  // namespace platform
