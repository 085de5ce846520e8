/*
 * Lists the bold and regular font files in the order to try them, and picks the first that can be
 * opened.
 */
#include "platform/render/sdl/font_lookup.hpp"

#include <fstream>

namespace platform {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kBoldFont = "DejaVuSans-Bold.ttf";
constexpr const char* kRegularFont = "DejaVuSans.ttf";

}  // namespace

std::vector<std::filesystem::path> font_candidates(bool bold) {
  const std::filesystem::path folder = kFontFolder;
  // With one weight installed, text is still drawn, if in the other weight.
  if (bold) return {folder / kBoldFont, folder / kRegularFont};
  return {folder / kRegularFont, folder / kBoldFont};
}

std::optional<std::filesystem::path> find_font(std::span<const std::filesystem::path> candidates) {
  for (const auto& path : candidates) {
    std::error_code error;
    // The error_code overload reports a missing path as false instead of throwing. Opening the
    // file then tests that it may be read.
    if (!std::filesystem::is_regular_file(path, error)) continue;
    if (std::ifstream(path, std::ios::binary)) return path;
  }
  return std::nullopt;
}

}  // namespace platform
