/*
 * Turns SQLite's result codes for one prepared statement into return values or a thrown Error. A
 * caller constructs it, binds any parameters, then steps, reading columns only while the last step
 * returned true. The connection is borrowed and must stay open while the statement is used.
 */
#include "platform/prefs/sqlite/sqlite_statement.hpp"

#include "platform/prefs/sqlite/sqlite_error.hpp"

namespace platform::sqlite {

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  sqlite3_stmt* raw = nullptr;
  const int result =
      sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
  statement_.reset(raw);
  if (result != SQLITE_OK) {
    fail(result);
  }
}

void Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need only last for this call.
  const int result = sqlite3_bind_text(statement_.get(), index, text.data(),
                                       static_cast<int>(text.size()), SQLITE_TRANSIENT);
  if (result != SQLITE_OK) {
    fail(result);
  }
}

void Statement::bind(int index, int value) {
  const int result = sqlite3_bind_int(statement_.get(), index, value);
  if (result != SQLITE_OK) {
    fail(result);
  }
}

bool Statement::step() {
  const int result = sqlite3_step(statement_.get());
  if (result == SQLITE_ROW) {
    return true;
  }
  if (result == SQLITE_DONE) {
    return false;
  }
  fail(result);
}

int Statement::column_type(int column) const {
  return sqlite3_column_type(statement_.get(), column);
}

std::string Statement::column_text(int column) const {
  const auto* text = sqlite3_column_text(statement_.get(), column);
  // Asked for after the text, because fetching the text may convert the value to UTF-8 and change
  // its byte count.
  const int size = sqlite3_column_bytes(statement_.get(), column);
  return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text), size);
}

sqlite3_int64 Statement::column_int64(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

void Statement::fail(int result) const {
  // The message belongs to the connection's latest failed call, so no other call on it may come
  // first.
  throw Error(result, sqlite3_errmsg(db_));
}

void execute(sqlite3* db, std::string_view sql) {
  Statement statement(db, sql);
  while (statement.step()) {
  }
}

}  // namespace platform::sqlite
