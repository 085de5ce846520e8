#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The language every text exists in, and the one a choice falls back to.
inline constexpr std::string_view kFallbackLanguage = "en";

/// A POSIX locale name ("de_AT.UTF-8@euro") as a language tag ("de-AT"); an
/// empty text for "C", "POSIX" and an empty name, which name no language.
[[nodiscard]] std::string language_of_locale(std::string_view locale);

/// The languages the desktop asks for, first first: LC_ALL, then LC_MESSAGES,
/// then LANG, as the C library ranks them for messages. `variable` reads one
/// environment variable (null or empty when unset).
[[nodiscard]] std::vector<std::string> system_languages(
    const std::function<const char*(const char*)>& variable);

/// The language to show out of `available` for a list of wishes, first
/// first: the first wish found as it is (letter case aside, "pt-br" is
/// "pt-BR"), else the first wish whose language is available in some region
/// ("de-AT" picks "de", "pt" picks "pt-BR"), else English.
[[nodiscard]] std::string pick_language(std::span<const std::string> wishes,
                                        std::span<const std::string> available);

}  // namespace platform
