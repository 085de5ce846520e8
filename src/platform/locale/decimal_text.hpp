#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A number as a reader of `language` (a tag of the catalogues) writes it:
/// as few digits as it needs (1.5, 3, 0.25) with the language's decimal
/// mark, a point in English ("1.5") and a comma in Spanish, French, German,
/// Brazilian Portuguese and Russian ("1,5"). A language not listed, such as
/// the pseudo-language, writes a point.
[[nodiscard]] std::string decimal_text(std::string_view language, double value);

}  // namespace platform
