#include "platform/locale/decimal_text.hpp"

#include <gtest/gtest.h>

namespace {

struct Written {
  const char* language;
  double value;
  const char* text;
};

class DecimalText : public testing::TestWithParam<Written> {};

TEST_P(DecimalText, WithTheLanguagesDecimalMark) {
  EXPECT_EQ(platform::decimal_text(GetParam().language, GetParam().value), GetParam().text);
}

// A point in English and where a language is not known, a comma in the others;
// a whole number has no mark, and no trailing zeros are written.
INSTANTIATE_TEST_SUITE_P(Languages, DecimalText,
                         testing::Values(Written{"en", 1.5, "1.5"}, Written{"en", 3, "3"},
                                         Written{"en", 0.25, "0.25"}, Written{"es", 1.5, "1,5"},
                                         Written{"fr", 2.5, "2,5"}, Written{"de", 4.5, "4,5"},
                                         Written{"pt-BR", 1.5, "1,5"}, Written{"ru", 3.5, "3,5"},
                                         Written{"de", 5, "5"}, Written{"qps", 1.5, "1.5"},
                                         Written{"xx", 1.5, "1.5"}));

}  // namespace
