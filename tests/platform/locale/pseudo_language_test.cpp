/*
 * Checks the made-up test language, which accents English letters and pads each line with tildes
 * so that untranslated or cramped texts stand out.
 */
#include "platform/locale/pseudo_language.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PseudoLanguage, AccentsEveryLineAndMakesItFortyPercentLonger) {
  const std::string pseudo = platform::pseudo_text("Leave the pool?\nno");
  const std::size_t line_end = pseudo.find('\n');
  ASSERT_NE(line_end, std::string::npos);
  const std::string first = pseudo.substr(0, line_end);
  EXPECT_EQ(first.rfind("Łéàvé"), 0U) << first;
  // 15 letters become 21: six tildes.
  EXPECT_EQ(first.substr(first.size() - 6), "~~~~~~");
  EXPECT_NE(first.substr(0, first.size() - 6).find("ööł?"), std::string::npos) << first;
  // The padding is counted for each line by itself: 40 percent of two letters is 0.8, which
  // becomes one tilde.
  EXPECT_EQ(pseudo.substr(line_end + 1), "ñö~");
}

TEST(PseudoLanguage, KeepsTheMarksTheGameFillsIn) {
  const std::string pseudo = platform::pseudo_text("Tap {number} now");
  // Only the start is compared, which leaves the padding open.
  EXPECT_EQ(pseudo.rfind("Tàp {number} ñöw"), 0U) << pseudo;
}

TEST(PseudoLanguage, AnEmptyTextStaysEmpty) {
  EXPECT_EQ(platform::pseudo_text(""), "");
}

}  // namespace
