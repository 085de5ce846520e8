#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A picture of the view in memory: 8-bit RGBA, rows top to bottom.
struct FrameImage {
  struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
  };
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  /// The pixel at (x, y), clamped to the image.
  [[nodiscard]] Pixel at(int x, int y) const;
};

/// Writes the image as a PNG file; the reason when it cannot.
[[nodiscard]] std::optional<std::string> save_png(const FrameImage& image,
                                                  const std::filesystem::path& file);
/// Reads a PNG (or any image SDL_image reads); none when it cannot.
[[nodiscard]] std::optional<FrameImage> load_image(const std::filesystem::path& file);

}  // namespace platform
