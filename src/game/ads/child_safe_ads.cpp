#include "game/ads/child_safe_ads.hpp"

#include <string_view>

#include "platform/ads/ad_service.hpp"

namespace game {

namespace {
constexpr std::string_view kAdKeyword = "game";
/// The request extra that asks for non-personalised ads.
constexpr std::string_view kNonPersonalisedKey = "npa";
constexpr std::string_view kNonPersonalisedValue = "1";
/// AdColony's consent text for "no consent".
constexpr std::string_view kNoConsentText = "0";
}  // namespace

platform::AdRequest child_safe_request() {
  return platform::AdRequestBuilder()
      .add_keyword(std::string(kAdKeyword))
      .add_extra(std::string(kNonPersonalisedKey), std::string(kNonPersonalisedValue))
      .tag_for_child_directed_treatment(true)
      .max_ad_content_rating(platform::MaxAdContentRating::G)
      .build();
}

void tell_networks_child_directed(platform::AdService& ads) {
  ads.set_chartboost_data_use_consent(platform::DataUseConsent::NonBehavioral);
  ads.set_chartboost_child_directed(true);
  ads.set_applovin_user_consent(false);
  ads.set_applovin_age_restricted_user(true);
  ads.set_mediated_network_gdpr_consent(false);
  // GDPR applies, and the answer is no: with "not required" AdColony would
  // disregard the consent text.
  ads.set_adcolony_gdpr_required(true);
  ads.set_adcolony_gdpr_consent_string(kNoConsentText);
  ads.set_adcolony_coppa_required(true);
}

}  // namespace game
