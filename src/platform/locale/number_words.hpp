#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The highest number written out in words.
inline constexpr int kHighestNumberInWords = 99;

/// A whole number from 0 to 99 in words, as a reader of `language` (a tag of
/// the catalogues: "en", "es", "fr", "de", "pt-BR", "ru") says it: "seventeen",
/// "diecisiete", "dix-sept", "siebzehn", "dezessete", "семнадцать". Nothing for
/// a number out of range or a language without its words; the pseudo-language
/// writes its English words accented.
[[nodiscard]] std::optional<std::string> number_in_words(std::string_view language, int number);

}  // namespace platform
