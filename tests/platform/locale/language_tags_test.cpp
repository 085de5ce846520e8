/*
 * Turns system locale names into language tags and matches a list of wished tags against the
 * shipped languages. The environment is read through a function handed to system_languages, so the
 * ranking test works on a map of its own and never touches the real variables.
 */
#include "platform/locale/language_tags.hpp"

#include <gtest/gtest.h>

#include <map>

namespace {

const std::vector<std::string> kShipped{"en", "de", "es", "fr", "pt-BR", "ru"};

TEST(LanguageTags, LocaleNamesBecomeTags) {
  // The encoding after the dot and the modifier after the @ are dropped, and the underscore
  // becomes a hyphen. "C" and "POSIX" name no language, so they give an empty tag.
  EXPECT_EQ(platform::language_of_locale("de_AT.UTF-8"), "de-AT");
  EXPECT_EQ(platform::language_of_locale("fr_FR@euro"), "fr-FR");
  EXPECT_EQ(platform::language_of_locale("ru"), "ru");
  EXPECT_EQ(platform::language_of_locale("C.UTF-8"), "");
  EXPECT_EQ(platform::language_of_locale("POSIX"), "");
  EXPECT_EQ(platform::language_of_locale(""), "");
}

struct Choice {
  const char* name;
  std::vector<std::string> wishes;
  const char* picked;
};

class LanguagePick : public testing::TestWithParam<Choice> {};

TEST_P(LanguagePick, FallsBackByLanguageThenToEnglish) {
  EXPECT_EQ(platform::pick_language(GetParam().wishes, kShipped), GetParam().picked);
}

// Each wish is tried in full, exactly and then by language, before the next one is looked at. So
// {"es-MX", "fr"} gives "es", although "fr" would match exactly.
INSTANTIATE_TEST_SUITE_P(
    Wishes, LanguagePick,
    testing::Values(Choice{"Exact", {"fr"}, "fr"},
                    Choice{"RegionOfAShippedLanguage", {"de-AT"}, "de"},
                    Choice{"OtherRegionOfARegionalOne", {"pt-PT"}, "pt-BR"},
                    Choice{"LetterCase", {"PT-br"}, "pt-BR"}, Choice{"Unknown", {"xx"}, "en"},
                    Choice{"None", {}, "en"}, Choice{"FirstKnownWins", {"xx", "ru", "fr"}, "ru"},
                    Choice{"FirstWishByLanguageBeforeLaterExact", {"es-MX", "fr"}, "es"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LanguageTags, SystemLanguagesRankLcAllThenLcMessagesThenLang) {
  std::map<std::string, const char*> environment{
      {"LC_ALL", "C"}, {"LC_MESSAGES", "de_AT.UTF-8"}, {"LANG", "fr_FR.UTF-8"}};
  // The map is captured by reference, so the changes made further down are seen by the same
  // reader. Like getenv, it gives null for a variable that is not set.
  const auto read = [&](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second;
  };
  // LC_ALL is "C" here, which yields no tag, so it is skipped and does not hide the two variables
  // ranked below it.
  EXPECT_EQ(platform::system_languages(read), (std::vector<std::string>{"de-AT", "fr-FR"}));
  environment["LC_ALL"] = "ru_RU.UTF-8";
  EXPECT_EQ(platform::system_languages(read).front(), "ru-RU");
  environment.clear();
  EXPECT_TRUE(platform::system_languages(read).empty());
}

}  // namespace
