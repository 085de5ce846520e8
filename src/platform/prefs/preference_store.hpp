#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The persistent key-value store of integers that keeps the player's progress.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  /// The value stored under `key`, or 0 when the key is absent.
  [[nodiscard]] virtual int get_int(std::string_view key) const = 0;
  [[nodiscard]] virtual bool has_key(std::string_view key) const = 0;
  /// Stores `value` under `key`; the write is durable when the call returns.
  virtual void set_int(std::string_view key, int value) = 0;
  /// True when the store could not keep what it was asked to (its file could
  /// not be used, or a write was lost); each reason is logged where it happens.
  [[nodiscard]] virtual bool failed() const { return false; }
};

/// A store that lives only as long as the process: tests and throwaway runs.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  [[nodiscard]] int get_int(std::string_view key) const override {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
  }
  [[nodiscard]] bool has_key(std::string_view key) const override {
    return values_.find(key) != values_.end();
  }
  void set_int(std::string_view key, int value) override { values_[std::string(key)] = value; }

 private:
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace platform
