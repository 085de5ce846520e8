#pragma once

#include <stdexcept>
#include <string>

namespace platform::sqlite {

/// A failed SQLite call. The result code tells a damaged or foreign file apart from a
/// passing condition (a lock held by another process, memory running out), so callers
/// never throw away a good file because of a moment's contention.
class Error : public std::runtime_error {
 public:
  Error(int code, const std::string& message);

  [[nodiscard]] int code() const { return code_; }
  /// True when the failure says nothing about the file itself.
  [[nodiscard]] bool is_transient() const;
  /// True when another connection holds the lock the call needed.
  [[nodiscard]] bool is_lock_held() const;
  /// True when the file or its folder may not be written (or a companion file
  /// not be made there): says nothing about whether the file can be read.
  [[nodiscard]] bool is_write_refused() const;

 private:
  int code_;
};

}  // namespace platform::sqlite
