#pragma once

#include <array>
#include <string_view>

#include "game/state/scene_numbers.hpp"

namespace platform {
class PreferenceStore;
}

namespace game {

/// The preference keys that record which levels are unlocked, named like
/// their values. The key carrying the number N unlocks level N; level 1 is
/// always open and its key is never used.
struct AppConstants1 {
  // The constants are named like the keys they hold, which the game's stored
  // files use. NOLINTBEGIN(readability-identifier-naming)
  static constexpr std::string_view Level1Lock = "Level1Lock";
  static constexpr std::string_view Level2Lock = "Level2Lock";
  static constexpr std::string_view Level3Lock = "Level3Lock";
  static constexpr std::string_view Level4Lock = "Level4Lock";
  static constexpr std::string_view Level5Lock = "Level5Lock";
  static constexpr std::string_view Level6Lock = "Level6Lock";
  static constexpr std::string_view Level7Lock = "Level7Lock";
  static constexpr std::string_view Level8Lock = "Level8Lock";
  static constexpr std::string_view Level9Lock = "Level9Lock";
  static constexpr std::string_view Level10Lock = "Level10Lock";
  // NOLINTEND(readability-identifier-naming)

  /// The lock keys in level order: index 0 is level 1's.
  static constexpr std::array<std::string_view, kLevelCount> kLockKeys = {
      Level1Lock, Level2Lock, Level3Lock, Level4Lock, Level5Lock,
      Level6Lock, Level7Lock, Level8Lock, Level9Lock, Level10Lock};
  /// The stored value that means "unlocked"; every other value leaves a level locked.
  static constexpr int kUnlocked = 1;

  /// The key of a level, 1 to 10.
  [[nodiscard]] static std::string_view lock_key(int level);
  /// A level is open exactly when its key reads 1; level 1 always is.
  [[nodiscard]] static bool is_open(const platform::PreferenceStore& prefs, int level);
  /// Unlocks a level: writes 1 only when its key reads 0 (absent), so a value
  /// already stored is never lowered or rewritten.
  static void unlock(platform::PreferenceStore& prefs, int level);
};

}  // namespace game
