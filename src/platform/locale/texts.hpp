#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale/po_file.hpp"

namespace platform {

class Log;

/// The file of a language's catalogue: content/texts/<tag>.po.
[[nodiscard]] std::filesystem::path catalogue_path(const std::filesystem::path& content_dir,
                                                   std::string_view language);

/// The shown texts of every language under content/texts/, and the language
/// they are shown in now. A text is asked for by its id; one missing from the
/// language shown is logged (language and id) and shown in English, and one
/// missing from English too shows its id, so a fault is seen and never stops
/// the game.
class Texts {
 public:
  /// What a run asks for, strongest first: a language named for the run
  /// (--lang, ?lang), then the player's setting (handed to choose()), then the
  /// system's languages.
  struct Wishes {
    std::string run;
    std::vector<std::string> system;
  };

  /// Reads every catalogue; throws ContentError for a malformed one. A
  /// folder without catalogues leaves every text its id.
  Texts(const std::filesystem::path& content_dir, Wishes wishes, Log& log);

  /// Shows the language the wishes and `setting` (empty: none) pick.
  void choose(std::string_view setting);
  /// Shows `language` if it is one of languages(); false (nothing changed) if not.
  bool use(std::string_view language);

  [[nodiscard]] const std::string& language() const { return language_; }
  /// The languages with a catalogue, English first, then the pseudo-language.
  [[nodiscard]] const std::vector<std::string>& languages() const { return languages_; }
  /// The text of `id` in the language shown.
  [[nodiscard]] std::string text(std::string_view id) const;
  /// The text of `id` in `language`, or null where that catalogue lacks it.
  [[nodiscard]] const std::string* find(std::string_view language, std::string_view id) const;
  /// A number from 0 to 99 in words of the language shown (digits above).
  [[nodiscard]] std::string number_in_words(int number) const;
  /// A number with the decimal mark of the language shown ("1.5", "1,5").
  [[nodiscard]] std::string decimal(double value) const;

 private:
  std::map<std::string, PoEntries, std::less<>> catalogues_;
  std::vector<std::string> languages_;
  Wishes wishes_;
  std::string language_;
  Log& log_;
};

}  // namespace platform
