#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The entries of a gettext catalogue, by msgid. The game's catalogues key
/// each shown text by a stable id (msgid "menu.title") and hold its words in
/// msgstr, so a translator's tools (Poedit, Weblate, msgfmt --check) read them
/// as they are. Comments, msgctxt-less entries and the header (empty msgid)
/// are what the loader understands; an entry with an empty msgstr counts as
/// untranslated and is left out, as gettext does.
using PoEntries = std::map<std::string, std::string, std::less<>>;

/// Reads a catalogue's text. Throws ContentError naming `file` and the line
/// for a malformed entry (a string without its closing quote, a msgstr
/// without its msgid, an unknown escape, plural forms, which the game's
/// texts do not use).
[[nodiscard]] PoEntries parse_po(std::string_view text, const std::string& file);

}  // namespace platform
