#pragma once

#include <string>

namespace platform {

/// The shortest text that reads back as the same float ("0.25", "0.1", "1e-05"),
/// written as std::to_chars writes it without a format: fixed or scientific,
/// whichever is shorter, fixed on a tie. Here because the browser build's C++
/// library has no floating-point to_chars.
[[nodiscard]] std::string shortest_number_text(float value);

}  // namespace platform
