// The language a grown-up chooses: kept in the preference store, shown at
// once, and winning over the system's at the next start.
#include "game/state/language_setting.hpp"

#include <gtest/gtest.h>

#include "game/state/scene_numbers.hpp"
#include "platform/locale/texts.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/render/sprite.hpp"
#include "support/game_harness.hpp"

namespace {

// Reads the words from the scene object at the moment of the call, so a check made after a
// language change sees what the title shows then.
std::string title(test::GameHarness& game) {
  return game.object("TitleText").get<platform::TextMesh>().text;
}

// The region tag de-AT has to be matched to the plain de catalogue. Showing the system's language
// must not store it as a choice, hence the last check.
TEST(LanguageSetting, TheSystemLanguageIsShownUntilOneIsChosen) {
  test::GameHarness game({.scene = game::kMainMenuScene, .system_languages = {"de-AT"}});
  EXPECT_EQ(game.engine().texts().language(), "de");
  EXPECT_EQ(title(game), "Poolputz");
  EXPECT_FALSE(game::stored_language(game.engine()));
}

// The store is declared outside the inner block so that it outlives the first harness; the end of
// that block is the shutdown, and the second harness is the restart. The system language differs
// between the runs, and neither is French, so fr can only come from the store.
TEST(LanguageSetting, AChoiceShowsAtOnceAndSurvivesARestartOverTheSystem) {
  platform::MemoryPreferenceStore prefs;
  {
    test::GameHarness game(
        {.scene = game::kMainMenuScene, .prefs = &prefs, .system_languages = {"en-US"}});
    ASSERT_TRUE(game::set_language(game.engine(), "fr"));
    EXPECT_EQ(title(game), "Piscine propre");
  }
  test::GameHarness again(
      {.scene = game::kMainMenuScene, .prefs = &prefs, .system_languages = {"ru-RU"}});
  EXPECT_EQ(again.engine().texts().language(), "fr");
  EXPECT_EQ(title(again), "Piscine propre");
}

// Three sources would compete here; the language given to the harness comes before the stored es,
// without a second call to set_language.
TEST(LanguageSetting, TheRunsLanguageWinsOverTheSetting) {
  platform::MemoryPreferenceStore prefs;
  {
    test::GameHarness game({.prefs = &prefs});
    ASSERT_TRUE(game::set_language(game.engine(), "es"));
  }
  test::GameHarness named({.prefs = &prefs, .language = "pt-BR"});
  EXPECT_EQ(named.engine().texts().language(), "pt-BR");
}

TEST(LanguageSetting, AnUnknownLanguageChangesNothingAndEmptyFollowsTheSystemAgain) {
  platform::MemoryPreferenceStore prefs;
  test::GameHarness game(
      {.scene = game::kMainMenuScene, .prefs = &prefs, .system_languages = {"ru"}});
  ASSERT_TRUE(game::set_language(game.engine(), "de"));
  // A refused code must leave both the language in use and the stored one at de. Checking only one
  // of them would miss a half-made change.
  EXPECT_FALSE(game::set_language(game.engine(), "xx"));
  EXPECT_EQ(game.engine().texts().language(), "de");
  EXPECT_EQ(game::stored_language(game.engine()), "de");
  ASSERT_TRUE(game::set_language(game.engine(), ""));
  EXPECT_EQ(game.engine().texts().language(), "ru");
  EXPECT_FALSE(game::stored_language(game.engine()));
  EXPECT_EQ(title(game), "Чистый бассейн");
}

TEST(LanguageSetting, EveryStoredNumberNamesALanguageWithACatalogue) {
  test::GameHarness game;
  // Each row is switched to in turn, so a stored number can never lead to a language that the
  // texts refuse to use.
  for (const game::LanguageNumber& row : game::kLanguageNumbers) {
    EXPECT_TRUE(game.engine().texts().use(row.language)) << row.language;
  }
}

}  // namespace
