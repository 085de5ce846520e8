// Number texts written and read exactly as std::to_chars and std::from_chars
// do (the browser build's library has neither for floating point, so this
// build compares for both).
#include "platform/math/number_text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

// Without a precision, std::to_chars writes the shortest text that reads back as the same float.
// It adds no terminating zero, so the string is built from the start and the returned end.
std::string to_chars_text(float value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

// The shorter of plain and exponent form wins, and plain wins a tie. 0.0001 takes six characters
// against five for 1e-04, while 0.00012 and 1.2e-04 both take seven. The float nearest 123456789
// is 123456792, which is what gets written.
TEST(ShortestNumberText, WritesTheTextsOfTheLog) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.5f, "0.5"},
      {0.25f, "0.25"},
      {0.1f, "0.1"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1e-5f, "1e-05"},
      {0.0001f, "1e-04"},
      {0.00012f, "0.00012"},
      {123456789.0f, "123456792"},
      {1e20f, "1e+20"},
      {-2.5f, "-2.5"},
      {100.0f, "100"},
      {std::numeric_limits<float>::infinity(), "inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::shortest_number_text(c.value), c.text) << c.text;
}

TEST(ShortestNumberText, AgreesWithToCharsOnPowersOfTwoAndRandomFloats) {
  // Powers of two are where a float's rounding interval is lopsided.
  for (int exponent = -149; exponent <= 127; ++exponent) {
    const float value = std::ldexp(1.0f, exponent);
    ASSERT_EQ(platform::shortest_number_text(value), to_chars_text(value)) << "2^" << exponent;
  }
  // The fixed seed gives the same numbers on every run, so a failure can be repeated.
  std::mt19937 bits(7);
  for (int i = 0; i < 20000; ++i) {
    // Random bits rather than random values spread the test over all exponents and both signs.
    // Some patterns are infinities or NaN and are skipped.
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(platform::shortest_number_text(value), to_chars_text(value))
        << std::bit_cast<std::uint32_t>(value);
  }
}

TEST(NumberInText, ReadsWhatFromCharsReads) {
  for (const char* text :
       {"440", "-2.5", "0.25", "1e3",  "1E-3", ".5",    "5.",  "inf", "-nan", "0",  "",
        " 1",  "+1",   "1 ",   "0x10", "1e",   "1e400", "--1", "-",   "abc",  "3:2"}) {
    const std::string_view view = text;
    double expected = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), expected);
    // std::from_chars stops quietly at the first character it cannot use: "3:2" gives 3 and "1e"
    // gives 1. Such a text counts as unread unless its end was reached.
    const bool reads = error == std::errc() && end == view.data() + view.size();
    const std::optional<double> read = platform::number_in_text(view);
    ASSERT_EQ(read.has_value(), reads) << "'" << text << "'";
    // A NaN is not equal to itself, so for "-nan" it is enough that both sides read it.
    if (reads && !std::isnan(expected)) {
      EXPECT_EQ(*read, expected) << "'" << text << "'";
    }
  }
}

}  // namespace
