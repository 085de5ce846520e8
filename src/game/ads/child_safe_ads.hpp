#pragma once

#include "platform/ads/ad_request.hpp"

namespace platform {
class AdService;
}

namespace game {

// This is a game for children: whatever consent the preference store
// records, no ad may be personalised or rated above general audiences, and
// every ad network hears that the app is directed at children.

/// A request with the keyword "game", marked as directed at children, rated
/// for general audiences at most, and asking for non-personalised ads ("npa").
[[nodiscard]] platform::AdRequest child_safe_request();

/// Tells each mediated network there is no consent to ads based on
/// behaviour and, where it has such a setting, that the app is directed at
/// children. Set before the service is initialised.
void tell_networks_child_directed(platform::AdService& ads);

}  // namespace game
