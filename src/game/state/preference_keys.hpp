#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The consent the player gave, read by the ad manager; no operation of the
/// game writes it.
inline constexpr std::string_view kConsentKey = "ConsentSet";

/// Every key the game reads from or writes to the preference store: the lock
/// keys of the levels, the consent key, the sound button's key and the
/// settings of the grown-ups' corner. The store
/// reads only these.
[[nodiscard]] std::vector<std::string> preference_keys();

}  // namespace game
