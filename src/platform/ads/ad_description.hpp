#pragma once

#include <string>
#include <string_view>

#include "platform/ads/ad_request.hpp"
#include "platform/ads/ad_types.hpp"
#include "platform/ads/simulated_ad_settings.hpp"

namespace platform {

// The words of the simulated network's log lines, one "name=value" per
// setting so that a reader of the log (or a test of the program) can pick
// out each one; an empty setting reads "unset".

[[nodiscard]] std::string_view event_name(AdEvent event);
/// "keywords=game extras=npa:1 tag_for_child_directed_treatment=true max_ad_content_rating=G"
[[nodiscard]] std::string describe(const AdRequest& request);
/// Every mediated network's settings, in the order of MediatedConsent (the
/// app's own pause setting is not the networks').
[[nodiscard]] std::string describe(const MediatedConsent& consent);

}  // namespace platform
