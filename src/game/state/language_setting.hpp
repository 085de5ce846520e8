#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace platform {
class Engine;
}

namespace game {

/// The preference key of the language a grown-up chose: a number from
/// kLanguageNumbers, absent or 0 to follow the system's language. The store
/// keeps numbers only, so each language has one that never changes.
inline constexpr std::string_view kLanguageKey = "Language";

struct LanguageNumber {
  int number;
  std::string_view language;
  /// The language's name in itself, as a choice of languages lists it: the
  /// same whatever language is shown, so that a reader finds their own.
  std::string_view own_name;
};

/// The stored number of each language. Append new ones; never renumber, or a
/// kept choice would change language. The pseudo-language is last, for tests.
inline constexpr std::array<LanguageNumber, 7> kLanguageNumbers{{{1, "en", "English"},
                                                                 {2, "es", "Español"},
                                                                 {3, "fr", "Français"},
                                                                 {4, "de", "Deutsch"},
                                                                 {5, "pt-BR", "Português (Brasil)"},
                                                                 {6, "ru", "Русский"},
                                                                 {7, "qps", "Pséüdö"}}};

/// The language the store keeps, or nothing (follow the system).
[[nodiscard]] std::optional<std::string_view> stored_language(platform::Engine& engine);

/// Shows the stored language, unless the run names one; run once when the
/// game is installed, before the first scene is made.
void apply_language_setting(platform::Engine& engine);

/// Keeps `language` as the player's choice and shows it at once: every text
/// of the scene on screen takes its words in it. An empty `language` forgets
/// the choice and follows the system again. False (nothing changed) for a
/// language the game has no catalogue of.
bool set_language(platform::Engine& engine, std::string_view language);

}  // namespace game
