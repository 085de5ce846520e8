#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/prefs/sqlite/preference_table.hpp"
#include "platform/prefs/sqlite/sqlite_database.hpp"

namespace platform {

/// The preference store kept in an SQLite file. The values of the keys the game knows are
/// read once at open and served from memory (other keys read as absent until written);
/// every set_int is committed to the file before it returns.
///
/// The store never throws into game code. An SQLite file that is not a sound store is
/// moved aside (see set_aside_database) and a new one started; when no file can be used
/// (nothing can be created or read there) the store keeps values in memory for this run
/// only. Both are logged as errors, as is any write that fails. A sound store that can
/// only be read (a read-only folder) is read and its values served; the first write
/// is logged as not kept. `log` must outlive the store.
///
/// Something at the path that is no SQLite file (a text file, a folder, a device) is
/// someone else's: open() throws NotAPreferenceStore and leaves it exactly as it was.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  [[nodiscard]] static std::unique_ptr<SqlitePreferenceStore> open(
      const std::filesystem::path& file, std::span<const std::string> known_keys, Log& log);

  [[nodiscard]] int get_int(std::string_view key) const override;
  [[nodiscard]] bool has_key(std::string_view key) const override;
  void set_int(std::string_view key, int value) override;

  /// False when no file could be used and values last only as long as this run.
  [[nodiscard]] bool is_persistent() const { return db_ != nullptr; }
  /// True when the file could not be used or a write to it failed (each logged as an
  /// error): some of this run's progress may not have been kept.
  [[nodiscard]] bool failed() const override {
    return (!is_persistent() && !read_only_) || write_failed_;
  }
  /// True when the file could be read but not written (a read-only folder or
  /// file): its values are served, and the first write is logged as failing.
  [[nodiscard]] bool is_read_only() const { return read_only_; }

 private:
  SqlitePreferenceStore(std::filesystem::path file, std::span<const std::string> known_keys,
                        Log& log);

  void attach_file();
  void attach_existing_file();
  /// Reads the file through a connection that cannot write; false when even that fails.
  bool attach_read_only();
  void replace_unusable_file(std::string_view reason);
  void attach_new_file();
  void attach(sqlite::Database db);
  void keep_in_memory(std::string_view reason);

  std::filesystem::path file_;
  std::vector<std::string> known_keys_;
  Log& log_;
  sqlite::Database db_;
  preference_table::Values values_;
  bool read_only_ = false;
  bool write_failed_ = false;
};

}  // namespace platform
