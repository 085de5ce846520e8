#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace platform::sqlite {

/// One prepared statement. Values are always bound to parameters, never spliced into
/// the SQL text. Every failure throws sqlite::Error.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);

  void bind(int index, std::string_view text);
  void bind(int index, int value);
  /// Runs to the next result row: true when a row is ready, false when the statement is done.
  bool step();

  [[nodiscard]] int column_type(int column) const;
  /// The column's bytes, embedded NULs included.
  [[nodiscard]] std::string column_text(int column) const;
  [[nodiscard]] sqlite3_int64 column_int64(int column) const;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
  };

  [[noreturn]] void fail(int result) const;

  sqlite3* db_;
  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

/// Runs one statement that takes no parameters, discarding any rows it returns.
void execute(sqlite3* db, std::string_view sql);

}  // namespace platform::sqlite
