#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The highest content rating an ad may carry, as the ad networks grade them:
/// general audiences, parental guidance, teen, mature audiences.
enum class MaxAdContentRating { G, PG, T, MA };

/// What one ad load asks the ad network for: targeting keywords, extras
/// passed on as they are (for example "npa" = "1" for non-personalised ads),
/// and the request's flags; a flag left empty is the network's own default.
struct AdRequest {
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
  /// True: the app is directed at children, and the network treats the
  /// request under the children's privacy rules.
  std::optional<bool> tag_for_child_directed_treatment;
  std::optional<MaxAdContentRating> max_ad_content_rating;
};

/// Builds an AdRequest step by step, the way ad network libraries do.
class AdRequestBuilder {
 public:
  AdRequestBuilder& add_keyword(std::string keyword) {
    request_.keywords.push_back(std::move(keyword));
    return *this;
  }
  AdRequestBuilder& add_extra(std::string key, std::string value) {
    request_.extras[std::move(key)] = std::move(value);
    return *this;
  }
  AdRequestBuilder& tag_for_child_directed_treatment(bool child_directed) {
    request_.tag_for_child_directed_treatment = child_directed;
    return *this;
  }
  AdRequestBuilder& max_ad_content_rating(MaxAdContentRating rating) {
    request_.max_ad_content_rating = rating;
    return *this;
  }
  [[nodiscard]] AdRequest build() const { return request_; }

 private:
  AdRequest request_;
};

}  // namespace platform
