#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/state/scene_numbers.hpp"

namespace platform {
class PreferenceStore;
}

namespace game {

/// The text of a level's lock key, "Level<N>Lock", made at compile time so that
/// there is one key for every level of the level list and none to type by hand.
class LockKeyText {
 public:
  constexpr LockKeyText() = default;
  constexpr explicit LockKeyText(int level) {
    append("Level");
    append_number(level);
    append("Lock");
  }
  [[nodiscard]] constexpr std::string_view view() const { return {chars_.data(), size_}; }

 private:
  static constexpr std::size_t kCapacity = 24;
  constexpr void append(std::string_view part) {
    for (const char c : part) chars_.at(size_++) = c;
  }
  constexpr void append_number(int n) {
    if (n >= 10) append_number(n / 10);
    chars_.at(size_++) = static_cast<char>('0' + n % 10);
  }
  std::array<char, kCapacity> chars_{};
  std::size_t size_ = 0;
};

/// Every level's key text, level 1 first.
inline constexpr auto kLockKeyTexts = [] {
  std::array<LockKeyText, kLevelCount> texts{};
  for (int level = 1; level <= kLevelCount; ++level) {
    texts.at(static_cast<std::size_t>(level - 1)) = LockKeyText(level);
  }
  return texts;
}();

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
  static constexpr std::array<std::string_view, kLevelCount> kLockKeys = [] {
    std::array<std::string_view, kLevelCount> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) keys.at(i) = kLockKeyTexts.at(i).view();
    return keys;
  }();
  /// The stored value that means "unlocked"; every other value leaves a level locked.
  static constexpr int kUnlocked = 1;

  /// The key of a level, 1 to kLevelCount.
  [[nodiscard]] static std::string_view lock_key(int level);
  /// A level is open exactly when its key reads 1; level 1 always is.
  [[nodiscard]] static bool is_open(const platform::PreferenceStore& prefs, int level);
  /// Unlocks a level: writes 1 only when its key reads 0 (absent), so a value
  /// already stored is never lowered or rewritten.
  static void unlock(platform::PreferenceStore& prefs, int level);
};

// The keys made from the level list are the ones the stored files hold.
static_assert(AppConstants1::kLockKeys.front() == AppConstants1::Level1Lock);
static_assert(AppConstants1::kLockKeys.at(1) == AppConstants1::Level2Lock);
static_assert(AppConstants1::kLockKeys.at(9) == AppConstants1::Level10Lock);

}  // namespace game
