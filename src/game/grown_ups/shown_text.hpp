#pragma once

#include <string>
#include <string_view>

namespace platform {
class Engine;
}

namespace game {

/// `text` with its first `mark` ("{number}") replaced by `value`; unchanged
/// when the translation leaves the mark out.
[[nodiscard]] std::string with_mark_filled(std::string text, std::string_view mark,
                                           std::string_view value);

/// Shows `words` on the object's text and names the catalogue `id` they came
/// from, so a later language change and the checks know where they belong.
void show_text(platform::Engine& engine, std::string_view object, std::string_view id,
               std::string words);

}  // namespace game
