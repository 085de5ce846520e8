/*
 * Turns ad events, requests and consent settings into text for the log. Each optional value passes
 * through setting, which picks the text overload by the value's type, while lists pass through
 * listed. Pieces carry their own leading space, so they can be joined without further separators.
 */
#include "platform/ads/ad_description.hpp"

#include <optional>

namespace platform {

namespace {

constexpr std::string_view kUnset = "unset";

std::string text(bool value) {
  return value ? "true" : "false";
}
std::string text(const std::string& value) {
  return value;
}
std::string text(DataUseConsent consent) {
  // Any value other than Behavioral reads as NonBehavioral.
  return consent == DataUseConsent::Behavioral ? "Behavioral" : "NonBehavioral";
}
std::string text(MaxAdContentRating rating) {
  switch (rating) {
    case MaxAdContentRating::G:
      return "G";
    case MaxAdContentRating::PG:
      return "PG";
    case MaxAdContentRating::T:
      return "T";
    case MaxAdContentRating::MA:
      return "MA";
  }
  // Reached only by a value outside the enumerators; a new rating needs its own case above, or it
  // is logged as a question mark.
  return "?";
}

/// " name=value", or " name=unset".
template <class T>
std::string setting(std::string_view name, const std::optional<T>& value) {
  std::string out = " ";
  out.append(name).append("=");
  // An unset bool gives "name=unset" and a false one "name=false", so the two stay apart in the
  // log. A string that is set but empty gives "name=" with nothing after it.
  return out.append(value ? text(*value) : std::string(kUnset));
}

/// The items joined with commas, or "none".
template <class Range, class Item>
std::string listed(const Range& items, Item item) {
  std::string out;
  // The comma goes in front of an item once there is text before it, so "a" and "b" give "a,b"
  // with none at the end.
  for (const auto& entry : items) out.append(out.empty() ? "" : ",").append(item(entry));
  return out.empty() ? "none" : out;
}

}  // namespace

std::string_view event_name(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded:
      return "Loaded";
    case AdEvent::FailedToLoad:
      return "FailedToLoad";
    case AdEvent::Opening:
      return "Opening";
    case AdEvent::Closed:
      return "Closed";
    case AdEvent::LeftApplication:
      return "LeftApplication";
    case AdEvent::FailedToShow:
      return "FailedToShow";
    case AdEvent::EarnedReward:
      return "EarnedReward";
  }
  // The names above are literals, so the returned view stays valid for the whole run.
  return "?";
}

std::string describe(const AdRequest& request) {
  std::string out = "keywords=" + listed(request.keywords, [](const std::string& k) { return k; });
  out += " extras=" +
         listed(request.extras, [](const auto& extra) { return extra.first + ":" + extra.second; });
  out += setting("tag_for_child_directed_treatment", request.tag_for_child_directed_treatment);
  out += setting("max_ad_content_rating", request.max_ad_content_rating);
  return out;
}

std::string describe(const MediatedConsent& consent) {
  std::string out;
  out += setting("chartboost_data_use", consent.chartboost_data_use);
  out += setting("chartboost_child_directed", consent.chartboost_child_directed);
  out += setting("applovin_user_consent", consent.applovin_user_consent);
  out += setting("applovin_age_restricted_user", consent.applovin_age_restricted_user);
  out += setting("mediated_network_gdpr_consent", consent.mediated_network_gdpr_consent);
  out += setting("adcolony_gdpr_required", consent.adcolony_gdpr_required);
  out += setting("adcolony_gdpr_consent_string", consent.adcolony_consent_string);
  out += setting("adcolony_coppa_required", consent.adcolony_coppa_required);
  // Drops the leading space of the first setting. The text cannot be empty here, since an unset
  // value still writes its name.
  return out.substr(1);
}

}  // namespace platform
