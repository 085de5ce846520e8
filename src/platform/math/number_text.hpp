#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The shortest text that reads back as the same float ("0.25", "0.1", "1e-05"),
/// written as std::to_chars writes it without a format: fixed or scientific,
/// whichever is shorter, fixed on a tie. Here because the browser build's C++
/// library has no floating-point to_chars.
[[nodiscard]] std::string shortest_number_text(float value);

/// The number the whole text spells, read as std::from_chars reads a double:
/// no leading space or '+', no hexadecimal; none for anything else or a number
/// out of range. Here for the same reason.
[[nodiscard]] std::optional<double> number_in_text(std::string_view text);

}  // namespace platform
