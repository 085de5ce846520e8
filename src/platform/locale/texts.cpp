/*
 * Loads a folder's catalogues into memory once, derives the pseudo-language from the English one
 * and answers lookups from them. The constructor fills the catalogues, then the language list, and
 * only then makes the first choice, which picks from that list. Afterwards only the current
 * language changes, through choose() or use(). Texts, number words and decimals read it on each
 * call, so a switch shows at the next one.
 */
#include "platform/locale/texts.hpp"

#include <fstream>
#include <sstream>

#include "platform/base/log.hpp"
#include "platform/content/content_error.hpp"
#include "platform/locale/decimal_text.hpp"
#include "platform/locale/language_tags.hpp"
#include "platform/locale/number_words.hpp"
#include "platform/locale/pseudo_language.hpp"

namespace platform {

namespace {

constexpr std::string_view kCatalogueExtension = ".po";

PoEntries read_catalogue(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return parse_po(text.str(), file.string());
}

PoEntries pseudo_catalogue(const PoEntries& english) {
  PoEntries pseudo;
  for (const auto& [id, text] : english) pseudo.emplace(id, pseudo_text(text));
  return pseudo;
}

}  // namespace

std::filesystem::path catalogue_path(const std::filesystem::path& content_dir,
                                     std::string_view language) {
  return content_dir / "texts" / (std::string(language) + std::string(kCatalogueExtension));
}

Texts::Texts(const std::filesystem::path& content_dir, Wishes wishes, Log& log)
    : wishes_(std::move(wishes)), language_(kFallbackLanguage), log_(log) {
  const std::filesystem::path folder = catalogue_path(content_dir, "").parent_path();
  // With the error code, a folder that cannot be opened gives an empty range instead of an
  // exception, so no catalogue is loaded.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != kCatalogueExtension) continue;
    catalogues_.emplace(entry.path().stem().string(), read_catalogue(entry.path()));
  }
  const auto english = catalogues_.find(kFallbackLanguage);
  if (english != catalogues_.end()) {
    // emplace keeps an entry already there, so a qps.po file in the folder wins over the derived
    // catalogue.
    catalogues_.emplace(std::string(kPseudoLanguage), pseudo_catalogue(english->second));
    languages_.emplace_back(kFallbackLanguage);
  }
  // The map runs in tag order: files for de and fr beside the English one give English, de, fr,
  // qps.
  for (const auto& [language, entries] : catalogues_) {
    if (language != kFallbackLanguage && language != kPseudoLanguage) {
      languages_.push_back(language);
    }
  }
  if (english != catalogues_.end()) languages_.emplace_back(kPseudoLanguage);
  choose("");
}

// Builds the list afresh each time, so a language named for the run still comes before a new
// setting.
void Texts::choose(std::string_view setting) {
  std::vector<std::string> wishes;
  if (!wishes_.run.empty()) wishes.push_back(wishes_.run);
  if (!setting.empty()) wishes.emplace_back(setting);
  wishes.insert(wishes.end(), wishes_.system.begin(), wishes_.system.end());
  language_ = pick_language(wishes, languages_);
}

bool Texts::use(std::string_view language) {
  for (const std::string& known : languages_) {
    if (known == language) {
      language_ = known;
      return true;
    }
  }
  return false;
}

// The pointer leads into catalogues_, which is filled only during construction, so switching the
// language leaves it valid.
const std::string* Texts::find(std::string_view language, std::string_view id) const {
  const auto catalogue = catalogues_.find(language);
  if (catalogue == catalogues_.end()) return nullptr;
  const auto entry = catalogue->second.find(id);
  return entry == catalogue->second.end() ? nullptr : &entry->second;
}

std::string Texts::text(std::string_view id) const {
  if (const std::string* shown = find(language_, id)) return *shown;
  log_.error("Text '" + std::string(id) + "' is missing from the catalogue of '" + language_ + "'");
  if (const std::string* english = find(kFallbackLanguage, id)) return *english;
  return std::string(id);
}

std::string Texts::number_in_words(int number) const {
  // The qualifier reaches the free function, which this member's name hides.
  return platform::number_in_words(language_, number).value_or(std::to_string(number));
}

std::string Texts::decimal(double value) const {
  return decimal_text(language_, value);
}

}  // namespace platform
