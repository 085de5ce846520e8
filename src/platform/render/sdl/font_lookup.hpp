#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform {

/// The font files text is drawn with, best first: DejaVu Sans from Debian's
/// fonts-dejavu-core, in the weight asked for, then the other weight.
[[nodiscard]] std::vector<std::filesystem::path> font_candidates(bool bold);

/// The first candidate that is a readable file, or none.
[[nodiscard]] std::optional<std::filesystem::path> find_font(
    std::span<const std::filesystem::path> candidates);

}  // namespace platform
