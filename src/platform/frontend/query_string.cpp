/*
 * Splits a query string at '&', then each part at its first '=', and decodes names and values only
 * after that, so an escaped '&' or '=' stays part of the text.
 */
#include "platform/frontend/query_string.hpp"

namespace platform {
namespace {

constexpr int kHexBase = 16;
constexpr int kValueOfA = 10;             // the hexadecimal digit 'a' (or 'A')
constexpr std::size_t kEscapeLength = 3;  // '%' and two digits

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + kValueOfA;
  if (c >= 'A' && c <= 'F') return c - 'A' + kValueOfA;
  return -1;
}

std::string decoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
      continue;
    }
    // Both digits must lie inside the text, so "%4" at the end is copied as written. "%41" gives 4
    // * 16 + 1 = 65, an 'A'.
    if (c == '%' && i + kEscapeLength <= text.size()) {
      const int high = hex_digit(text[i + 1]);
      const int low = hex_digit(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * kHexBase + low);
        i += kEscapeLength - 1;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace

std::vector<QueryParameter> parse_query_string(std::string_view query) {
  if (query.starts_with('?')) query.remove_prefix(1);
  std::vector<QueryParameter> parameters;
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view part = query.substr(0, end);
    // Without the npos case, end + 1 would wrap to 0 and the loop would never finish.
    query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
    if (part.empty()) continue;
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos) {
      parameters.push_back({decoded(part), std::nullopt});
    } else {
      // "a=b=c" gives the value "b=c"; "a=" gives an empty value, not a missing one.
      parameters.push_back({decoded(part.substr(0, equals)), decoded(part.substr(equals + 1))});
    }
  }
  return parameters;
}

}  // namespace platform
