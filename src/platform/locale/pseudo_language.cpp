/*
 * Splits a text at its newlines and appends an accented, padded copy of each line to one output
 * string. Padding is worked out per line from the bytes of the source, not from the longer UTF-8
 * accents. Marks in braces are copied whole but still count towards the length.
 */
#include "platform/locale/pseudo_language.hpp"

#include <array>

namespace platform {

namespace {

struct Accent {
  char plain;
  std::string_view accented;
};

/// Accented forms the game's font draws, one per plain letter that has one.
constexpr std::array<Accent, 24> kAccents{
    {{'a', "à"}, {'c', "ç"}, {'e', "é"}, {'i', "í"}, {'n', "ñ"}, {'o', "ö"},
     {'u', "ü"}, {'y', "ý"}, {'A', "Å"}, {'C', "Ç"}, {'E', "É"}, {'I', "Î"},
     {'N', "Ñ"}, {'O', "Ö"}, {'U', "Û"}, {'Y', "Ý"}, {'s', "š"}, {'z', "ž"},
     {'S', "Š"}, {'Z', "Ž"}, {'g', "ğ"}, {'G', "Ğ"}, {'l', "ł"}, {'L', "Ł"}}};

constexpr char kPadding = '~';
constexpr char kMarkStart = '{';
constexpr char kMarkEnd = '}';

void add_line(std::string& out, std::string_view line) {
  std::size_t letters = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    // A mark the game fills in ("{number}") stays as it is, or it would not be found.
    if (const std::size_t close = line.find(kMarkEnd, at); c == kMarkStart && close != line.npos) {
      out.append(line.substr(at, close + 1 - at));
      letters += close + 1 - at;
      // Resting on the closing brace lets the loop's own increment step past the mark.
      at = close;
      continue;
    }
    bool done = false;
    for (const Accent& a : kAccents) {
      if (a.plain == c) {
        out += a.accented;
        done = true;
        break;
      }
    }
    if (!done) out += c;
    ++letters;
  }
  // Adding 9 rounds up: "Privacy" has 7 letters, (98 + 9) / 10 gives 10, so three "~" follow; an
  // empty line gets none.
  const std::size_t longer = (letters * kPseudoGrowthTenths + 9) / 10;
  out.append(longer - letters, kPadding);
}

}  // namespace

std::string pseudo_text(std::string_view english) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = english.find('\n', start);
    // A text ending in a newline yields one last empty line, which keeps that newline.
    add_line(out, english.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace platform
