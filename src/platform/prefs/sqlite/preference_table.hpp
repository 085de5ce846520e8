#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;

/// The one table a preference file holds, and every statement the store runs on it.
/// All functions throw sqlite::Error on failure.
namespace platform::preference_table {

using Values = std::map<std::string, int, std::less<>>;

/// The stored values of `keys`, after making sure the file is a sound preference store:
/// it passes integrity_check, its table has the expected columns, and the row of each key is
/// one our own writes could have made (an int value). Anything else throws. Rows of other
/// keys are not read. A database with no tables at all reads as empty: it is a store whose
/// first run stopped before the table was made.
[[nodiscard]] Values read_checked(sqlite3* db, std::span<const std::string> keys);

/// Sets the journal up so each committed write is durable, and creates the table if needed.
void prepare_for_writes(sqlite3* db);

/// Stores one value in its own committed transaction.
void write(sqlite3* db, std::string_view key, int value);

}  // namespace platform::preference_table
