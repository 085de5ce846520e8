#include "platform/math/number_text.hpp"

#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace platform {
namespace {

/// More than enough for any float: 9 significant digits always read back.
constexpr int kMostFloatDigits = 9;

/// A positive number as decimal digits: digits[0].digits[1..] x 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

bool reads_back(const Decimal& d, float value) {
  const int last_digit_exponent = d.exponent - (static_cast<int>(d.digits.size()) - 1);
  const std::string text =
      std::string(d.digits).append("e").append(std::to_string(last_digit_exponent));
  return std::strtof(text.c_str(), nullptr) == value;
}

/// The same number of digits as `d`, one unit in the last place away; none when
/// that would change the number of digits.
std::optional<Decimal> neighbour(const Decimal& d, int step) {
  std::uint64_t mantissa = std::stoull(d.digits);
  mantissa = step > 0 ? mantissa + 1 : mantissa - 1;
  std::string digits = std::to_string(mantissa);
  if (digits.size() != d.digits.size()) return std::nullopt;
  return Decimal{std::move(digits), d.exponent};
}

/// The fewest significant digits that read back as `value` (positive, finite),
/// the nearest to it among those.
Decimal shortest_digits(float value) {
  std::array<char, 32> buffer{};
  Decimal d;
  for (int precision = 1; precision <= kMostFloatDigits; ++precision) {
    std::snprintf(buffer.data(), buffer.size(), "%.*e", precision - 1, static_cast<double>(value));
    const std::string text = buffer.data();
    const std::size_t e = text.find('e');
    d.digits.clear();
    for (std::size_t i = 0; i < e; ++i) {
      if (text[i] != '.') d.digits += text[i];
    }
    d.exponent = std::atoi(text.c_str() + e + 1);
    if (reads_back(d, value)) return d;
    // The nearest decimal of this length can miss where the float's rounding
    // interval is lopsided (at powers of two) while its neighbour fits.
    for (const int step : {1, -1}) {
      if (auto other = neighbour(d, step); other && reads_back(*other, value)) return *other;
    }
  }
  return d;
}

std::string scientific(const Decimal& d) {
  // Appended piece by piece: GCC 12 reports a false overlap (-Wrestrict) for
  // a short literal added to a temporary string.
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
  // At least two exponent digits, as printf writes them.
  const std::string exponent = std::to_string(std::abs(d.exponent));
  text.append(d.exponent < 0 ? "e-" : "e+");
  if (exponent.size() < 2) text.append("0");
  return text.append(exponent);
}

std::string fixed(const Decimal& d, float value) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    return std::string("0.")
        .append(static_cast<std::size_t>(-d.exponent - 1), '0')
        .append(d.digits);
  }
  if (d.exponent + 1 >= count) {
    // A whole number takes as many characters whatever its digits, so the
    // shortest text is the exact one (a float this large is a whole number).
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.0f", static_cast<double>(value));
    return buffer.data();
  }
  const std::size_t point = static_cast<std::size_t>(d.exponent) + 1;
  return d.digits.substr(0, point).append(".").append(d.digits, point);
}

}  // namespace

std::string shortest_number_text(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  std::string text = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return text.append("inf");
  if (value == 0) return text.append("0");
  const Decimal d = shortest_digits(std::fabs(value));
  const std::string as_fixed = fixed(d, std::fabs(value));
  const std::string as_scientific = scientific(d);
  return text.append(as_scientific.size() < as_fixed.size() ? as_scientific : as_fixed);
}

std::optional<double> number_in_text(std::string_view text) {
  std::string_view unsigned_part = text;
  if (unsigned_part.starts_with('-')) unsigned_part.remove_prefix(1);
  // What strtod takes and from_chars does not.
  if (unsigned_part.empty() || std::isspace(static_cast<unsigned char>(unsigned_part[0])) != 0 ||
      unsigned_part[0] == '+' || unsigned_part[0] == '-' || unsigned_part.starts_with("0x") ||
      unsigned_part.starts_with("0X")) {
    return std::nullopt;
  }
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

}  // namespace platform
