#pragma once

// Platform-internal: uses SDL types.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/sdl/sdl_handles.hpp"

namespace platform {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
  friend bool operator<(const PixelSize& a, const PixelSize& b) {
    return a.width != b.width ? a.width < b.width : a.height < b.height;
  }
};

/// The whole pixel size a picture drawn `width` x `height` is rasterised at
/// to be copied without scaling: each side rounded, at least 1.
[[nodiscard]] PixelSize exact_size(float width, float height);

/// A raster and whether it can be copied without blending.
struct RasterPixels {
  sdl::Surface surface;
  bool opaque = false;  ///< every pixel fully opaque
};

/// A picture file's bytes; empty when it cannot be read.
[[nodiscard]] std::string read_picture_file(const std::filesystem::path& file);

/// The size an SVG document declares for itself: its root's width and height
/// in pixels, else its viewBox; none when it gives neither in a form read here.
[[nodiscard]] std::optional<PixelSize> declared_size(std::string_view svg);

/// Rasterises SVG text at exactly `size`, stretched to it in each direction
/// (the document's own aspect is not kept). Null when it cannot be read. Safe
/// to call from any thread.
[[nodiscard]] sdl::Surface rasterise_svg_exactly(std::string_view svg, PixelSize size);

/// Rows `first_row` to `first_row + rows` of rasterise_svg_exactly(svg, size),
/// made on their own: bands of one picture can be made on several threads
/// and put together (paste_band). Null when it cannot be read.
[[nodiscard]] sdl::Surface rasterise_svg_band(std::string_view svg, PixelSize size, int first_row,
                                              int rows);

/// Copies `band` into `picture` (both RGBA32, of the same width) from `first_row` down.
void paste_band(SDL_Surface* picture, SDL_Surface* band, int first_row);

/// Rasterises SVG text to fit within `size`, keeping its aspect (0 x 0: its
/// own size). Null when it cannot be read. Safe to call from any thread.
[[nodiscard]] sdl::Surface rasterise_svg_to_fit(std::string_view svg, PixelSize size);

/// Whether every pixel of the surface is fully opaque, so that it can be
/// copied without blending.
[[nodiscard]] bool fully_opaque(SDL_Surface* surface);

/// The surface with whether it is fully opaque (a null surface stays null).
/// Safe to call from any thread.
[[nodiscard]] RasterPixels raster_pixels(sdl::Surface surface);

/// rasterise_svg_exactly, with the surface looked over for transparency.
/// Safe to call from any thread.
[[nodiscard]] RasterPixels exact_svg_pixels(std::string_view svg, PixelSize size);

}  // namespace platform
