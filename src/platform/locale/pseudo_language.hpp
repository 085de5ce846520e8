#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The tag of the pseudo-language: every English text with its letters
/// accented and made 40 % longer, to show in tests which texts do not come
/// from the catalogue (they stay plain) and which would not fit a longer
/// translation. It is made from the English catalogue, never shipped as one.
inline constexpr std::string_view kPseudoLanguage = "qps";

/// How much longer a pseudo text is than its English, in tenths.
inline constexpr int kPseudoGrowthTenths = 14;

/// `english` accented ("Privacy" -> "Prívàçý"), each line padded to 140 % of
/// its letters with a tail of "~", so the line breaks the translator chose stay.
[[nodiscard]] std::string pseudo_text(std::string_view english);

}  // namespace platform
