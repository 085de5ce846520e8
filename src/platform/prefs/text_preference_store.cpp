/*
 * Keeps integer preferences in a text storage, with an in-memory map in front of it. Reads and
 * writes meet in values_: a key's first lookup asks the storage and remembers the outcome, absence
 * included, while a write replaces the entry before the storage is tried. Later lookups of that
 * key are answered from the map, so a change made to the storage elsewhere goes unseen.
 */
#include "platform/prefs/text_preference_store.hpp"

#include <charconv>

#include "platform/base/log.hpp"

namespace platform {
namespace {

/// The integer a whole text spells in decimal ("12", "-3"), or none.
std::optional<int> integer_in(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use: "12a" yields 12 with stop before end,
  // so it is rejected, as is a number too large for int.
  if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
  return value;
}

std::string stored_key(std::string_view key) {
  return std::string(TextPreferenceStore::kKeyPrefix) + std::string(key);
}

}  // namespace

std::unique_ptr<PreferenceStore> TextPreferenceStore::open(std::unique_ptr<TextStorage> storage,
                                                           Log& log) {
  return std::unique_ptr<PreferenceStore>(new TextPreferenceStore(std::move(storage), log));
}

// Members initialise in declaration order, so storage_ must stay declared before usable_, and
// usable_ before failed_.
TextPreferenceStore::TextPreferenceStore(std::unique_ptr<TextStorage> storage, Log& log)
    : storage_(std::move(storage)), log_(log), usable_(storage_->usable()), failed_(!usable_) {
  if (!usable_) {
    log_.error(
        "Preferences: the browser refuses its storage; progress is kept for this visit only");
  }
}

int TextPreferenceStore::get_int(std::string_view key) const {
  // A stored 0 and an absent key look alike here; has_key() tells them apart.
  return value(key).value_or(0);
}

bool TextPreferenceStore::has_key(std::string_view key) const {
  return value(key).has_value();
}

void TextPreferenceStore::set_int(std::string_view key, int value) {
  // Kept for this run even when the storage refuses it, so the game stays consistent.
  values_.insert_or_assign(std::string(key), value);
  if (!usable_) return;
  if (!storage_->write(stored_key(key), std::to_string(value))) {
    failed_ = true;
    log_.error("Preferences: the browser refused to store '" + std::string(key) +
               "'; the value is kept for this visit only");
  }
}

std::optional<int> TextPreferenceStore::value(std::string_view key) const {
  // An entry holding none also ends the search: the key is already known to be absent.
  if (const auto known = values_.find(key); known != values_.end()) return known->second;
  std::optional<int> value;
  const StoredText stored = usable_ ? storage_->read(stored_key(key)) : StoredText{};
  if (stored.refused && !read_refused_) {
    read_refused_ = true;
    failed_ = true;
    log_.error("Preferences: the browser refused to read its storage ('" + stored_key(key) +
               "'); saved progress may not show, and may not be kept");
  }
  if (stored.text) {
    value = integer_in(*stored.text);
    if (!value) {
      log_.error("Preferences: '" + stored_key(key) + "' does not hold an integer; ignored");
    }
  }
  // Remembered even when none, so an unreadable text is logged once per key, not at each lookup.
  values_.emplace(std::string(key), value);
  return value;
}

}  // namespace platform
