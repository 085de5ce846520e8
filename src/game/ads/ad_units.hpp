#pragma once

#include <string_view>

namespace game {

// The ad network's public test units: they always fill and never pay, so a
// build that has not been given its production units shows test ads only.
inline constexpr std::string_view kTestBannerUnit = "ca-app-pub-3940256099942544/6300978111";
inline constexpr std::string_view kTestInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";
inline constexpr std::string_view kTestRewardedUnit = "ca-app-pub-3940256099942544/5224354917";

}  // namespace game
