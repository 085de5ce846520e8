/*
 * Gathers the store's full key list, level locks first in level order, then the single settings.
 */
#include "game/state/preference_keys.hpp"

#include "game/state/app_constants.hpp"
#include "game/state/language_setting.hpp"
#include "game/state/play_settings.hpp"
#include "game/state/sound_preference.hpp"

namespace game {

std::vector<std::string> preference_keys() {
  std::vector<std::string> keys(AppConstants1::kLockKeys.begin(), AppConstants1::kLockKeys.end());
  // A new setting needs its key added here as well, because the store reads only listed keys.
  keys.emplace_back(kConsentKey);
  keys.emplace_back(kSoundMutedKey);
  keys.emplace_back(kScanningKey);
  keys.emplace_back(kScanPeriodKey);
  keys.emplace_back(kClockPaceKey);
  keys.emplace_back(kLanguageKey);
  return keys;
}

}  // namespace game
