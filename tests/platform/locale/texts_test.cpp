/*
 * Runs Texts over a small content folder: which languages it offers, which one it picks, and what
 * it shows when a text is missing. The fixture writes the catalogues first, and each call of
 * texts() then builds a new object from the folder as it stands, sharing the fixture's log. A test
 * that needs another catalogue must therefore write it before calling texts().
 */
#include "platform/locale/texts.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/log.hpp"
#include "platform/content/content_error.hpp"
#include "support/scratch_folder.hpp"

namespace {

using platform::Texts;

/// A content folder with an English and a French catalogue; French lacks one text.
class TextsTest : public testing::Test {
 protected:
  TextsTest() {
    // An ofstream does not create folders, so without this the catalogues would silently not be
    // written.
    std::filesystem::create_directories(folder_.path() / "texts");
    write("en",
          "msgid \"menu.leave\"\nmsgstr \"Leave the pool?\"\n\n"
          "msgid \"privacy.title\"\nmsgstr \"Privacy\"\n");
    write("fr", "msgid \"menu.leave\"\nmsgstr \"Quitter la piscine ?\"\n");
  }

  void write(const std::string& language, const std::string& text) {
    std::ofstream(platform::catalogue_path(folder_.path(), language)) << text;
  }

  Texts texts(Texts::Wishes wishes) { return {folder_.path(), std::move(wishes), log_}; }

  test::ScratchFolder folder_;
  platform::Log log_;
};

TEST_F(TextsTest, ListsEnglishFirstThenTheOthersThenThePseudoLanguage) {
  EXPECT_EQ(texts({}).languages(), (std::vector<std::string>{"en", "fr", "qps"}));
}

TEST_F(TextsTest, TheRunWinsOverTheSettingWhichWinsOverTheSystem) {
  // An empty run wish counts as none, so the system's "fr-CA" decides and falls back to "fr". The
  // later choose() then overrides it.
  Texts chosen = texts({.run = "", .system = {"fr-CA"}});
  EXPECT_EQ(chosen.language(), "fr");
  chosen.choose("en");
  EXPECT_EQ(chosen.language(), "en");
  Texts named = texts({.run = "fr", .system = {"en"}});
  // The language named for the run stays in force, so this choice has no visible effect.
  named.choose("en");
  EXPECT_EQ(named.language(), "fr");
  EXPECT_EQ(texts({.run = "", .system = {"xx"}}).language(), "en");
}

TEST_F(TextsTest, AMissingTextIsLoggedAndShownInEnglish) {
  Texts french = texts({.run = "fr", .system = {}});
  EXPECT_EQ(french.text("menu.leave"), "Quitter la piscine ?");
  EXPECT_EQ(french.text("privacy.title"), "Privacy");
  EXPECT_EQ(french.text("no.such.text"), "no.such.text");
  // One line is for the text French lacks and one for the id no catalogue has; the text that was
  // found logs nothing.
  ASSERT_EQ(log_.lines().size(), 2U);
  EXPECT_NE(log_.lines().front().find("'privacy.title'"), std::string::npos);
  EXPECT_NE(log_.lines().front().find("'fr'"), std::string::npos);
}

TEST_F(TextsTest, UseTakesOnlyALanguageWithACatalogue) {
  Texts shown = texts({});
  // A refused language leaves the current one in place.
  EXPECT_FALSE(shown.use("de"));
  EXPECT_EQ(shown.language(), "en");
  EXPECT_TRUE(shown.use("qps"));
  // The pseudo-language is made from the English text: "Privacy" has seven letters, and 40 percent
  // of that, 2.8, becomes three tildes.
  EXPECT_EQ(shown.text("privacy.title"), "Prívàçý~~~");
}

TEST_F(TextsTest, NumbersInWordsFollowTheLanguageShown) {
  Texts shown = texts({.run = "fr", .system = {}});
  EXPECT_EQ(shown.number_in_words(17), "dix-sept");
  // A number without words comes back in digits, so the caller always has something to show.
  EXPECT_EQ(shown.number_in_words(100), "100");
}

TEST_F(TextsTest, AMalformedCatalogueNamesItsFile) {
  // Nobody asks for German here, yet its unclosed quote is reported as soon as Texts is built.
  write("de", "msgid \"a\n");
  try {
    (void)texts({});
    FAIL() << "accepted";
  } catch (const platform::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("de.po: line 1"), std::string::npos) << e.what();
  }
}

}  // namespace
