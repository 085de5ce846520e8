#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/preference_store.hpp"

namespace platform {

class Log;

/// What a read of a text storage found.
struct StoredText {
  std::optional<std::string> text;  ///< none: nothing stored under the key
  bool refused = false;             ///< the storage threw instead of answering
};

/// Texts stored by text key, as a browser's localStorage keeps them.
class TextStorage {
 public:
  virtual ~TextStorage() = default;
  /// False when the storage refuses to be used at all (a private window, a
  /// browser that forbids it).
  [[nodiscard]] virtual bool usable() = 0;
  /// The text under `key`, if any, or the storage's refusal to answer.
  [[nodiscard]] virtual StoredText read(const std::string& key) = 0;
  /// Stores `text` under `key` before it returns; false when refused (quota).
  virtual bool write(const std::string& key, const std::string& text) = 0;
};

/// The preference store on a text storage: each key is stored under the
/// game's prefix ("pool-cleanup/Level2Lock") as its integer in decimal.
///
/// A stored text that is not an integer is ignored, as if the key were absent,
/// and said once in the log; it stays stored until the game writes the key.
/// A write the storage refuses is logged and the value kept for this run; a
/// read it refuses is logged once and reads as absent. A storage that refuses
/// to be used at all leaves the store in memory, said in one log line. Each
/// makes failed() true, so that the page can tell a parent.
class TextPreferenceStore final : public PreferenceStore {
 public:
  static constexpr std::string_view kKeyPrefix = "pool-cleanup/";

  /// The store on `storage`. `log` must outlive the store.
  [[nodiscard]] static std::unique_ptr<PreferenceStore> open(std::unique_ptr<TextStorage> storage,
                                                             Log& log);

  [[nodiscard]] int get_int(std::string_view key) const override;
  [[nodiscard]] bool has_key(std::string_view key) const override;
  void set_int(std::string_view key, int value) override;
  [[nodiscard]] bool failed() const override { return failed_; }

 private:
  TextPreferenceStore(std::unique_ptr<TextStorage> storage, Log& log);
  /// The key's value, read from the storage the first time it is asked for.
  [[nodiscard]] std::optional<int> value(std::string_view key) const;

  std::unique_ptr<TextStorage> storage_;
  Log& log_;
  mutable std::map<std::string, std::optional<int>, std::less<>> values_;
  bool usable_;
  mutable bool read_refused_ = false;
  mutable bool failed_ = false;
};

}  // namespace platform
