/*
 * Serves integers from a map filled once at open and writes each change through to an SQLite file
 * when one is attached. open() runs attach_file(), which chooses by what stands at the path: a new
 * file, an existing one, a refusal or memory only. An existing file must pass its checks before
 * attach() prepares it for writes; a failure leads to a read-only load, a replacement file or no
 * file. Afterwards db_ and read_only_ steer set_int(): a connection means writing through,
 * read_only_ means the file was only read, and neither means memory only.
 */
#include "platform/prefs/sqlite/sqlite_preference_store.hpp"

#include <sqlite3.h>

#include <string>
#include <system_error>
#include <utility>

#include "platform/prefs/not_a_store_error.hpp"
#include "platform/prefs/sqlite/set_aside_file.hpp"
#include "platform/prefs/sqlite/sqlite_error.hpp"
#include "platform/prefs/sqlite/sqlite_header.hpp"

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& file) {
  std::string text = "'";
  text += file.string();
  text += '\'';
  return text;
}

[[noreturn]] void refuse(const fs::path& file, std::string_view what_stands_there) {
  throw NotAPreferenceStore(quoted(file) + " is not a preference store (" +
                            std::string(what_stands_there) + "); it is left as it is");
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(
    const fs::path& file, std::span<const std::string> known_keys, Log& log) {
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file, known_keys, log));
  store->attach_file();
  return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file, std::span<const std::string> known_keys,
                                             Log& log)
    : file_(std::move(file)), known_keys_(known_keys.begin(), known_keys.end()), log_(log) {}

int SqlitePreferenceStore::get_int(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

// Tells a stored 0 from an absent key, which get_int() reports alike.
bool SqlitePreferenceStore::has_key(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void SqlitePreferenceStore::set_int(std::string_view key, int value) {
  // The value is kept for this run even when saving it fails, so the game stays consistent.
  if (auto it = values_.find(key); it != values_.end()) {
    it->second = value;
  } else {
    values_.emplace(key, value);
  }
  if (read_only_) {
    // Only the first refused write is logged; the flag then silences later ones and makes failed()
    // return true.
    if (!write_failed_) {
      log_.error("preferences: could not save '" + std::string(key) + "' to " + quoted(file_) +
                 " (it can only be read here); this and later values are kept for this run only");
    }
    write_failed_ = true;
    return;
  }
  // Memory only: keep_in_memory() logged the reason during open(), and failed() is already true
  // because db_ is null and read_only_ is unset.
  if (!db_) {
    return;
  }
  try {
    preference_table::write(db_.get(), key, value);
  } catch (const sqlite::Error& error) {
    // The connection stays attached, so later calls try the file again, but the flag is not reset
    // and failed() stays true.
    write_failed_ = true;
    log_.error("preferences: could not save '" + std::string(key) + "' to " + quoted(file_) + " (" +
               error.what() + "); the value is kept for this run only");
  }
}

void SqlitePreferenceStore::attach_file() {
  std::error_code error;
  // A bare file name has an empty parent path, which create_directories() could not make.
  if (const fs::path folder = file_.parent_path(); !folder.empty()) {
    fs::create_directories(folder, error);
    if (error) {
      keep_in_memory("cannot create the folder " + quoted(folder) + ": " + error.message());
      return;
    }
  }
  const fs::file_status status = fs::status(file_, error);
  if (!fs::exists(status)) {
    attach_new_file();
    return;
  }
  // Only an SQLite file can be a damaged store and be moved aside; anything
  // else at the path is someone else's (a mistyped path), not ours to touch.
  if (!fs::is_regular_file(status)) {
    refuse(file_, "a folder or a device stands there");
  }
  switch (sqlite::file_start(file_)) {
    case sqlite::FileStart::Empty:
    case sqlite::FileStart::Sqlite:
      attach_existing_file();
      return;
    case sqlite::FileStart::Other:
      // refuse() does not return, so control cannot fall into the next case.
      refuse(file_, "it is no SQLite database");
    case sqlite::FileStart::Unreadable:
      keep_in_memory("cannot read " + quoted(file_));
      return;
  }
}

void SqlitePreferenceStore::attach_existing_file() {
  sqlite::Database db;
  try {
    db = sqlite::open_database(file_, SQLITE_OPEN_READWRITE);
    // Until the file has passed its checks, closing must not write into it.
    sqlite::set_checkpoint_on_close(db.get(), false);
    values_ = preference_table::read_checked(db.get(), known_keys_);
    sqlite::set_checkpoint_on_close(db.get(), true);
  } catch (const sqlite::Error& error) {
    db.reset();  // closed before the file may be moved
    values_.clear();
    // Tested first, because a lock or a memory shortage says nothing about the file: it stays in
    // place and this run goes without it.
    if (error.is_transient()) {
      keep_in_memory("cannot read " + quoted(file_) + " now: " + error.what());
    } else if (!(error.is_write_refused() && attach_read_only())) {
      // Reached at once for a code such as SQLITE_CORRUPT, which read_checked() also throws for
      // wrong columns or a value that is not an int.
      replace_unusable_file(error.what());
    }
    return;
  }
  attach(std::move(db));
}

bool SqlitePreferenceStore::attach_read_only() {
  try {
    const sqlite::Database db = sqlite::open_database(file_, SQLITE_OPEN_READONLY);
    values_ = preference_table::read_checked(db.get(), known_keys_);
  } catch (const sqlite::Error&) {
    values_.clear();
    // A write-ahead-log store with no log beside it holds all it was given in
    // its own file, which can then be read as it is.
    std::error_code error;
    // With no log there, file_size() returns the largest uintmax_t and sets error, so the test is
    // false and the immutable read goes ahead, as it does for an empty log. Only a log with
    // content stops here, since an immutable connection would ignore the writes in it.
    if (fs::file_size(with_suffix(file_, "-wal"), error) > 0 && !error) return false;
    try {
      const sqlite::Database db = sqlite::open_immutable(file_);
      values_ = preference_table::read_checked(db.get(), known_keys_);
    } catch (const sqlite::Error&) {
      values_.clear();
      return false;
    }
  }
  read_only_ = true;
  log_.info("preferences: " + quoted(file_) +
            " can only be read here (its folder or the file is read-only): its progress is "
            "shown, new progress is kept for this run only");
  return true;
}

void SqlitePreferenceStore::replace_unusable_file(std::string_view reason) {
  std::error_code move_error;
  const fs::path set_aside = set_aside_database(file_, move_error);
  if (move_error) {
    keep_in_memory(quoted(file_) + " is not a usable preference store (" + std::string(reason) +
                   ") and cannot be moved aside: " + move_error.message());
    return;
  }
  log_.error("preferences: " + quoted(file_) + " is not a usable preference store (" +
             std::string(reason) + "); moved it to " + quoted(set_aside) +
             " and starting with no saved progress");
  attach_new_file();
}

void SqlitePreferenceStore::attach_new_file() {
  try {
    attach(sqlite::open_database(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
  } catch (const sqlite::Error& error) {
    // Only a failed open lands here; attach() handles errors from preparing the file itself.
    keep_in_memory("cannot create " + quoted(file_) + ": " + error.what());
  }
}

void SqlitePreferenceStore::attach(sqlite::Database db) {
  try {
    preference_table::prepare_for_writes(db.get());
    // Taken over only after preparation succeeded, so a failure leaves db_ null and
    // is_persistent() false.
    db_ = std::move(db);
  } catch (const sqlite::Error& error) {
    if (error.is_write_refused() && !values_.empty()) {
      // Read, but not to be written: what it holds is still the child's progress.
      db.reset();
      (void)attach_read_only();
      if (read_only_) return;
    }
    keep_in_memory("cannot write to " + quoted(file_) + ": " + error.what());
  }
}

// Only logs: callers reach it with db_ null and read_only_ false, which is the memory-only state.
// Values already in values_ are still served.
void SqlitePreferenceStore::keep_in_memory(std::string_view reason) {
  log_.error("preferences: " + std::string(reason) +
             "; progress is kept in memory only and will not be saved");
}

}  // namespace platform
