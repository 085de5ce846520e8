#include "platform/locale/decimal_text.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

namespace platform {

namespace {
/// The languages that write a decimal comma; the others write a point.
constexpr std::array<std::string_view, 5> kDecimalComma{"es", "fr", "de", "pt-BR", "ru"};
/// Enough for any double in the shortest form.
constexpr std::size_t kLongestNumber = 32;
}  // namespace

std::string decimal_text(std::string_view language, double value) {
  std::array<char, kLongestNumber> out{};
  std::snprintf(out.data(), out.size(), "%g", value);
  std::string text = out.data();
  // The browser build's standard library has no range algorithms.
  if (std::find(kDecimalComma.begin(), kDecimalComma.end(), language) != kDecimalComma.end()) {
    std::replace(text.begin(), text.end(), '.', ',');
  }
  return text;
}

}  // namespace platform
