#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// The frequency in Hz of a note name in scientific pitch notation: a letter A-G, an
/// optional sharp '#' or flat 'b', and an octave 0-8 ("C4" is middle C, "A4" 440 Hz).
/// Nothing when the text is not such a name.
[[nodiscard]] std::optional<double> note_frequency(std::string_view name);

}  // namespace platform
