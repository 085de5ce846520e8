/*
 * Checks the spelling of numbers in words, from zero to the highest number supported, in each
 * shipped language. A table pins exact spellings where the languages differ in how they build a
 * number, while the range tests sweep every number for having words at all and probe just outside
 * the limits. The result is an optional, empty when the number or the language is not covered.
 */
#include "platform/locale/number_words.hpp"

#include <gtest/gtest.h>

namespace {

struct Said {
  const char* language;
  int number;
  const char* words;
};

class NumberWords : public testing::TestWithParam<Said> {};

TEST_P(NumberWords, AsAReaderSaysIt) {
  // The optional is compared directly with the expected text, so an empty result fails the row
  // instead of being dereferenced.
  EXPECT_EQ(platform::number_in_words(GetParam().language, GetParam().number), GetParam().words);
}

// The numbers each language builds its own way: teens, the first compound,
// the tens with "and one", the French seventies to nineties, the end.
INSTANTIATE_TEST_SUITE_P(
    Languages, NumberWords,
    testing::Values(Said{"en", 0, "zero"}, Said{"en", 17, "seventeen"}, Said{"en", 40, "forty"},
                    Said{"en", 99, "ninety-nine"}, Said{"es", 16, "dieciséis"},
                    Said{"es", 22, "veintidós"}, Said{"es", 31, "treinta y uno"},
                    Said{"es", 99, "noventa y nueve"}, Said{"fr", 17, "dix-sept"},
                    Said{"fr", 21, "vingt et un"}, Said{"fr", 61, "soixante et un"},
                    Said{"fr", 70, "soixante-dix"}, Said{"fr", 71, "soixante et onze"},
                    Said{"fr", 77, "soixante-dix-sept"}, Said{"fr", 80, "quatre-vingts"},
                    Said{"fr", 81, "quatre-vingt-un"}, Said{"fr", 91, "quatre-vingt-onze"},
                    Said{"fr", 99, "quatre-vingt-dix-neuf"}, Said{"de", 1, "eins"},
                    Said{"de", 21, "einundzwanzig"}, Said{"de", 30, "dreißig"},
                    Said{"de", 97, "siebenundneunzig"}, Said{"pt-BR", 16, "dezesseis"},
                    Said{"pt-BR", 23, "vinte e três"}, Said{"pt-BR", 90, "noventa"},
                    Said{"ru", 17, "семнадцать"}, Said{"ru", 40, "сорок"},
                    Said{"ru", 42, "сорок два"}, Said{"ru", 99, "девяносто девять"}),
    [](const auto& row) {
      // GoogleTest accepts only letters, digits and underscores in these names, so the hyphen has
      // to go: "pt-BR" with 16 becomes "ptBR_16". The names must also be unique, so a language and
      // number pair can appear only once in the table.
      std::string name = std::string(row.param.language) + "_" + std::to_string(row.param.number);
      std::erase(name, '-');
      return name;
    });

TEST(NumberWordsRange, EveryShippedLanguageSaysZeroToNinetyNine) {
  for (const char* language : {"en", "es", "fr", "de", "pt-BR", "ru"}) {
    // The highest number is itself included.
    for (int n = 0; n <= platform::kHighestNumberInWords; ++n) {
      const auto words = platform::number_in_words(language, n);
      // This must stop the test on an empty result, because the next line dereferences it.
      ASSERT_TRUE(words.has_value()) << language << " " << n;
      // Figures in the result would mean that the number was passed through instead of being
      // spelled out.
      EXPECT_EQ(words->find_first_of("0123456789"), std::string::npos) << *words;
    }
  }
}

TEST(NumberWordsRange, NothingOutsideTheRangeOrForAnUnknownLanguage) {
  EXPECT_FALSE(platform::number_in_words("en", -1));
  // One past the limit and one below zero are the nearest numbers that must give nothing.
  EXPECT_FALSE(platform::number_in_words("en", platform::kHighestNumberInWords + 1));
  EXPECT_FALSE(platform::number_in_words("xx", 5));
}

}  // namespace
