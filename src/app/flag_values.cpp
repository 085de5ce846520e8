#include "app/flag_values.hpp"

#include <charconv>
#include <sstream>
#include <string>

#include "platform/math/number_text.hpp"

namespace app {

namespace {

/// The whole text as a number of type T; none when anything is left over.
template <class T>
std::optional<T> whole_text_as(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
std::string text_of(T value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

std::optional<ViewSize> parse_view_size(std::string_view text) {
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = whole_text_as<int>(text.substr(0, cross));
  const auto height = whole_text_as<int>(text.substr(cross + 1));
  const auto fits = [](std::optional<int> side) {
    return side && *side >= 1 && *side <= kLargestViewSide;
  };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return ViewSize{*width, *height};
}

CLI::Validator seconds_up_to(double most) {
  return {[most](std::string& text) -> std::string {
            // The platform reads doubles as from_chars does, also where the C++
            // library has no floating-point from_chars (the browser build).
            const auto value = platform::number_in_text(text);
            // Written so that NaN fails too.
            if (value && *value >= 0 && *value <= most) return {};
            return "expected seconds from 0 to " + text_of(most) + ", got " + text;
          },
          "SECONDS"};
}

CLI::Validator whole_number_up_to(std::uint64_t most) {
  return {[most](std::string& text) -> std::string {
            const auto value = whole_text_as<std::uint64_t>(text);
            if (value && *value <= most) return {};
            return "expected a whole number from 0 to " + text_of(most) + ", got " + text;
          },
          "COUNT"};
}

CLI::Validator view_size() {
  return {[](std::string& text) -> std::string {
            if (parse_view_size(text)) return {};
            return "expected WIDTHxHEIGHT in pixels, each from 1 to " + text_of(kLargestViewSide) +
                   ", got " + text;
          },
          "WxH"};
}

}  // namespace app
