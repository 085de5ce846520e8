/*
 * Joins host, fixed path and package id into the store page's address. Only the id is
 * percent-encoded; the host goes in as it stands.
 */
#include "game/state/store_link.hpp"

#include <array>

namespace game {

namespace {
constexpr std::string_view kDetailsPath = "/store/apps/details";
constexpr std::string_view kIdQuery = "?id=";
constexpr std::array<char, 16> kHexDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                             '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
constexpr unsigned kNibbleBits = 4;
constexpr unsigned kNibbleMask = 0xF;

// Decided on the byte alone, not the locale: a URL's rules are ASCII.
bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}
}  // namespace

std::string percent_encode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Without the cast, a byte such as 0xE9 could be negative where char is signed, and the shift
    // would give an index outside the table. As unsigned it splits into 14 and 9, giving "%E9".
    const auto c = static_cast<unsigned char>(ch);
    if (unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHexDigits.at(c >> kNibbleBits);
      out += kHexDigits.at(c & kNibbleMask);
    }
  }
  return out;
}

std::string StoreLink::url() const {
  return "https://" + host + std::string(kDetailsPath) + std::string(kIdQuery) +
         percent_encode(package_id);
}

}  // namespace game
