#pragma once

#include <string>
#include <string_view>

namespace game {

/// The app's page in the phone's app store: the store's app-details page
/// with the app's package id as the "id" query. Both parts are settings so a
/// build for another store or another package changes data, not code.
struct StoreLink {
  std::string host = "play.google.com";
  std::string package_id = "com.tidewell.game";

  /// https://HOST/store/apps/details?id=<package id, percent-encoded>
  [[nodiscard]] std::string url() const;
};

/// Percent-encodes a URL query value: everything but the unreserved
/// characters (letters, digits, "-", ".", "_", "~") becomes %XX.
[[nodiscard]] std::string percent_encode(std::string_view text);

}  // namespace game
