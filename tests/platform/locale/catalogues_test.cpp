// The shipped catalogues: every language holds every text English has and no
// other, and the web manifest's translated names are the catalogues' own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/locale/po_file.hpp"
#include "platform/locale/texts.hpp"

namespace {

namespace fs = std::filesystem;

// The manifest test reaches the web folder through parent_path(), so this path must not end in a
// slash: the parent of "a/content/" is "a/content" itself.
const fs::path kContent = POOL_CONTENT_DIR;
// English is left out because it is what the others are measured against. A language missing from
// this list is checked by neither test.
const std::vector<std::string> kTranslations{"es", "fr", "de", "pt-BR", "ru"};

// A file that cannot be opened raises nothing here; the parser then simply gets an empty text. The
// path goes along so that a parse error can name the file.
platform::PoEntries catalogue(const std::string& language) {
  const fs::path file = platform::catalogue_path(kContent, language);
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return platform::parse_po(text.str(), file.string());
}

TEST(Catalogues, EachLanguageHasExactlyTheTextsOfEnglish) {
  const platform::PoEntries english = catalogue("en");
  // With an empty English catalogue the first loop would have nothing to look for and would pass
  // for every language.
  ASSERT_FALSE(english.empty());
  for (const std::string& language : kTranslations) {
    const platform::PoEntries own = catalogue(language);
    for (const auto& [id, text] : english) {
      EXPECT_TRUE(own.contains(id)) << language << ".po lacks " << id;
    }
    // The second direction catches ids left behind in a translation after English dropped them.
    // Only ids are compared, not the texts.
    for (const auto& [id, text] : own) {
      EXPECT_TRUE(english.contains(id)) << language << ".po has " << id << ", English has not";
    }
  }
}

TEST(Catalogues, TheWebManifestNamesTheGameAsTheCataloguesDo) {
  std::ifstream in(kContent.parent_path() / "web" / "manifest.webmanifest");
  const nlohmann::json manifest = nlohmann::json::parse(in);
  // at() throws when a key is absent, so a missing name fails the test instead of comparing as
  // null.
  EXPECT_EQ(manifest.at("name"), catalogue("en").at("app.name"));
  for (const std::string& language : kTranslations) {
    const platform::PoEntries own = catalogue(language);
    const nlohmann::json& translated = manifest.at("translations").at(language);
    EXPECT_EQ(translated.at("name"), own.at("app.name")) << language;
    EXPECT_EQ(translated.at("short_name"), own.at("app.name")) << language;
    EXPECT_EQ(translated.at("description"), own.at("app.summary")) << language;
  }
}

}  // namespace
