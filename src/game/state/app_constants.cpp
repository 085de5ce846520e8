/*
 * Turns a level number into its preference key and reads or sets the lock state under it.
 */
#include "game/state/app_constants.hpp"

#include <cstddef>

#include "platform/prefs/preference_store.hpp"

namespace game {

std::string_view AppConstants1::lock_key(int level) {
  // Level 0 would wrap to a huge index, which at() answers with an exception, as it does for level
  // 11.
  return kLockKeys.at(static_cast<std::size_t>(level - 1));
}

bool AppConstants1::is_open(const platform::PreferenceStore& prefs, int level) {
  return level == 1 || prefs.get_int(lock_key(level)) == kUnlocked;
}

void AppConstants1::unlock(platform::PreferenceStore& prefs, int level) {
  const std::string_view key = lock_key(level);
  if (prefs.get_int(key) == 0) prefs.set_int(key, kUnlocked);
}

}  // namespace game
