#include "game/state/preference_keys.hpp"

#include "game/state/app_constants.hpp"

namespace game {

std::vector<std::string> preference_keys() {
  std::vector<std::string> keys(AppConstants1::kLockKeys.begin(), AppConstants1::kLockKeys.end());
  keys.emplace_back(kConsentKey);
  return keys;
}

}  // namespace game
