#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

/// What one ad load asks the ad network for: targeting keywords and extras
/// passed on as they are (for example "npa" = "1" for non-personalised ads).
struct AdRequest {
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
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
  [[nodiscard]] AdRequest build() const { return request_; }

 private:
  AdRequest request_;
};

}  // namespace platform
