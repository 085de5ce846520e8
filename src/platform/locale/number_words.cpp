/*
 * Spells a number from 0 to 99 by looking up its words in per-language tables and joining them by
 * that language's rules. The entry point checks the range, then picks a function by exact language
 * tag; the pseudo-language takes the English words and passes them through its own text
 * conversion. English, Portuguese and Russian leave the joining to one shared helper, Spanish does
 * so outside its twenties, while French and German build their compounds themselves. The language
 * functions index their tables unchecked and rely on the range check made before them.
 */
#include "platform/locale/number_words.hpp"

#include <array>

#include "platform/locale/pseudo_language.hpp"

namespace platform {

namespace {

using Names = std::array<std::string_view, 20>;
using Tens = std::array<std::string_view, 10>;

/// 0 to 99 where a number past nineteen is its tens, a joiner and its ones
/// ("twenty-one", "trinta e um"): the languages that say them so share this.
std::string tens_then_ones(const Names& ones, const Tens& tens, std::string_view joiner, int n) {
  // Numbers below twenty are whole words in the table, which is why the first two entries of the
  // tens tables are empty and never read.
  if (n < 20) return std::string(ones[n]);
  std::string s(tens[n / 10]);
  // 42 takes tens[4], the joiner and ones[2], "forty-two" in English; 40 stops at the tens, so no
  // joiner is left hanging.
  if (n % 10 != 0) s += std::string(joiner) + std::string(ones[n % 10]);
  return s;
}

std::string english(int n) {
  static constexpr Names kOnes{"zero",    "one",     "two",       "three",    "four",
                               "five",    "six",     "seven",     "eight",    "nine",
                               "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                               "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static constexpr Tens kTens{"",      "",      "twenty",  "thirty", "forty",
                              "fifty", "sixty", "seventy", "eighty", "ninety"};
  return tens_then_ones(kOnes, kTens, "-", n);
}

std::string spanish(int n) {
  static constexpr Names kOnes{"cero",   "uno",       "dos",        "tres",      "cuatro",
                               "cinco",  "seis",      "siete",      "ocho",      "nueve",
                               "diez",   "once",      "doce",       "trece",     "catorce",
                               "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve"};
  // 21 to 29 are one word each.
  static constexpr Tens kTwenties{"veinte",       "veintiuno",   "veintidós",  "veintitrés",
                                  "veinticuatro", "veinticinco", "veintiséis", "veintisiete",
                                  "veintiocho",   "veintinueve"};
  // The entry for twenty is empty as well, because 20 to 29 are answered before this table is
  // read.
  static constexpr Tens kTens{"",          "",        "",        "treinta", "cuarenta",
                              "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
  // 23 reads entry 3, "veintitrés"; 31 goes on to the shared helper and becomes "treinta y uno".
  if (n >= 20 && n < 30) return std::string(kTwenties[n - 20]);
  return tens_then_ones(kOnes, kTens, " y ", n);
}

std::string french(int n) {
  static constexpr Names kOnes{"zéro",   "un",    "deux",     "trois",    "quatre",
                               "cinq",   "six",   "sept",     "huit",     "neuf",
                               "dix",    "onze",  "douze",    "treize",   "quatorze",
                               "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
  // Seventy repeats the word for sixty and ninety the word for eighty, since the remainder carries
  // the extra ten.
  static constexpr Tens kTens{"",          "",         "vingt",    "trente",       "quarante",
                              "cinquante", "soixante", "soixante", "quatre-vingt", "quatre-vingt"};
  if (n < 20) return std::string(kOnes[n]);
  const int ten = n / 10;
  // Seventy and ninety count on from sixty and eighty: soixante-dix, quatre-vingt-dix.
  const int rest = (ten == 7 || ten == 9) ? n % 10 + 10 : n % 10;
  // 75 gives ten 7 and rest 15, so "soixante-quinze"; 95 gives "quatre-vingt-quinze". The rest is
  // at most 19, within the table of ones.
  std::string s(kTens[ten]);
  // Only a bare eighty takes the plural s: 80 is "quatre-vingts", 81 "quatre-vingt-un". Seventy
  // and ninety never get here with a rest of 0, as theirs starts at 10.
  if (rest == 0) return ten == 8 ? s + "s" : s;
  // "et" joins the one to the tens up to soixante et onze, not after.
  const bool and_one = (rest == 1 && ten <= 6) || (rest == 11 && ten == 7);
  // 21 is "vingt et un" and 71 "soixante et onze", while 91 has rest 11 with ten 9 and so keeps
  // the hyphen: "quatre-vingt-onze".
  return s + (and_one ? " et " : "-") + std::string(kOnes[rest]);
}

std::string german(int n) {
  static constexpr Names kOnes{"null",     "eins",     "zwei",     "drei",     "vier",
                               "fünf",     "sechs",    "sieben",   "acht",     "neun",
                               "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                               "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
  static constexpr Tens kTens{"",        "",        "zwanzig", "dreißig", "vierzig",
                              "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
  // A lone 1 is answered here as "eins"; the shortened "ein" is needed only inside a compound.
  if (n < 20) return std::string(kOnes[n]);
  const int one = n % 10;
  // Round tens return before the joining below, which would otherwise put "null" and "und" in
  // front of them.
  if (one == 0) return std::string(kTens[n / 10]);
  // The ones come first, "ein" before "und": einundzwanzig.
  return (one == 1 ? std::string("ein") : std::string(kOnes[one])) + "und" +
         std::string(kTens[n / 10]);
}

std::string portuguese(int n) {
  static constexpr Names kOnes{"zero",   "um",        "dois",      "três",    "quatro",
                               "cinco",  "seis",      "sete",      "oito",    "nove",
                               "dez",    "onze",      "doze",      "treze",   "catorze",
                               "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
  static constexpr Tens kTens{"",          "",         "vinte",   "trinta",  "quarenta",
                              "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
  return tens_then_ones(kOnes, kTens, " e ", n);
}

std::string russian(int n) {
  static constexpr Names kOnes{"ноль",        "один",       "два",          "три",
                               "четыре",      "пять",       "шесть",        "семь",
                               "восемь",      "девять",     "десять",       "одиннадцать",
                               "двенадцать",  "тринадцать", "четырнадцать", "пятнадцать",
                               "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};
  static constexpr Tens kTens{"",          "",           "двадцать",  "тридцать",    "сорок",
                              "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто"};
  return tens_then_ones(kOnes, kTens, " ", n);
}

// Pairs a language tag with the function that spells numbers in it; that function expects 0 to 99.
struct Speaker {
  std::string_view language;
  std::string (*say)(int);
};

// A new language needs an entry here, and the array's size raised to match. Tags are compared
// letter for letter, so "pt" or "pt-br" does not find "pt-BR".
constexpr std::array<Speaker, 6> kSpeakers{{{"en", english},
                                            {"es", spanish},
                                            {"fr", french},
                                            {"de", german},
                                            {"pt-BR", portuguese},
                                            {"ru", russian}}};

}  // namespace

std::optional<std::string> number_in_words(std::string_view language, int number) {
  // This check keeps every table index in bounds: a number of 100 would read tens[10], one past
  // the end.
  if (number < 0 || number > kHighestNumberInWords) return std::nullopt;
  // Answered ahead of the table search, with the number already known to be in range for the
  // English tables.
  if (language == kPseudoLanguage) return pseudo_text(english(number));
  for (const Speaker& speaker : kSpeakers) {
    if (speaker.language == language) return speaker.say(number);
  }
  return std::nullopt;
}

}  // namespace platform
