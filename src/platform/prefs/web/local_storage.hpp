#pragma once

#include <memory>

#include "platform/prefs/text_preference_store.hpp"

namespace platform {

class Log;

/// The page's localStorage as a text storage. Any exception the browser
/// throws (storage disabled, quota exceeded) counts as a refusal.
class LocalStorage final : public TextStorage {
 public:
  [[nodiscard]] bool usable() override;
  [[nodiscard]] StoredText read(const std::string& key) override;
  bool write(const std::string& key, const std::string& text) override;
};

/// The browser's preference store on localStorage (see TextPreferenceStore).
[[nodiscard]] std::unique_ptr<PreferenceStore> open_browser_preferences(Log& log);

}  // namespace platform
