/*
 * Turns the environment's locale names into language tags and matches such wishes against the
 * languages on offer. The matching works on lower-case copies but returns the tag as the available
 * list spells it.
 */
#include "platform/locale/language_tags.hpp"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view primary(std::string_view tag) {
  return tag.substr(0, tag.find('-'));
}

}  // namespace

std::string language_of_locale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  // Tested after the cut, so "C.UTF-8" names no language either.
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  std::string tag(locale);
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

std::vector<std::string> system_languages(const std::function<const char*(const char*)>& variable) {
  std::vector<std::string> wishes;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value == nullptr) continue;
    std::string tag = language_of_locale(value);
    if (!tag.empty()) wishes.push_back(std::move(tag));
  }
  return wishes;
}

std::string pick_language(std::span<const std::string> wishes,
                          std::span<const std::string> available) {
  // Both passes run for one wish before the next is tried: with "pt-BR" and "en" available, the
  // wishes "pt", "en" give "pt-BR", although "en" matches exactly.
  for (const std::string& wish : wishes) {
    const std::string wanted = lower(wish);
    for (const std::string& language : available) {
      if (lower(language) == wanted) return language;
    }
    for (const std::string& language : available) {
      // A tag without a hyphen is its own primary part.
      if (lower(primary(language)) == lower(primary(wanted))) return language;
    }
  }
  return std::string(kFallbackLanguage);
}

}  // namespace platform
