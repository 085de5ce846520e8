// Rasterising SVG text at an exact size, reading the size a document
// declares, and telling an opaque raster from one that needs blending.
#include "platform/render/sdl/svg_picture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace platform {
namespace {

/// A 40 x 20 document: the left half red, the right half blue, opaque
/// unless `corner` cuts a transparent notch into the top left.
std::string halves(bool corner = false) {
  std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
      R"(<rect x="0" y="0" width="20" height="20" fill="#ff0000"/>)"
      R"(<rect x="20" y="0" width="20" height="20" fill="#0000ff"/>)";
  if (corner)
    svg = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)") +
          R"(<rect x="5" y="5" width="35" height="15" fill="#00ff00"/>)";
  return svg + "</svg>";
}

struct Rgba {
  int r, g, b, a;
};

Rgba pixel(SDL_Surface* s, int x, int y) {
  Uint8 r = 0, g = 0, b = 0, a = 0;
  const auto* row =
      static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

TEST(SvgPicture, ReadsTheSizeADocumentDeclares) {
  const struct {
    const char* what;
    std::string svg;
    std::optional<PixelSize> size;
  } cases[] = {
      {"width and height", R"(<svg width="90" height="70" viewBox="0 0 9 7"></svg>)", {{90, 70}}},
      {"pixel units", R"(<svg width='12.5px' height='8px'></svg>)", {{13, 8}}},
      {"other units fall back to the viewBox",
       R"(<svg width="10cm" height="5cm" viewBox="0 0 300 150"></svg>)",
       {{300, 150}}},
      {"a viewBox alone", R"(<?xml version="1.0"?><svg viewBox="0,0,64,32"></svg>)", {{64, 32}}},
      {"neither", R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)", std::nullopt},
      {"not an SVG", "hello", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(declared_size(c.svg), c.size) << c.what;
}

TEST(SvgPicture, ExactRasterIsStretchedToTheSizeAskedInEachDirection) {
  // Twice as wide and three times as high as the document: a uniform scale
  // could not give this size.
  const sdl::Surface surface = rasterise_svg_exactly(halves(), {80, 60});
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->w, 80);
  EXPECT_EQ(surface->h, 60);
  const Rgba left = pixel(surface.get(), 20, 50);
  const Rgba right = pixel(surface.get(), 60, 10);
  EXPECT_GT(left.r, 200);
  EXPECT_LT(left.b, 50);
  EXPECT_GT(right.b, 200);
  EXPECT_LT(right.r, 50);
}

TEST(SvgPicture, BandsPutTogetherMakeTheWholePicture) {
  // The notched document: its edges cross the bands' borders.
  const PixelSize size{64, 45};
  const sdl::Surface whole = rasterise_svg_exactly(halves(true), size);
  ASSERT_TRUE(whole);
  const sdl::Surface pasted(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
  for (const auto& [first, rows] : {std::pair{0, 16}, std::pair{16, 16}, std::pair{32, 13}}) {
    const sdl::Surface band = rasterise_svg_band(halves(true), size, first, rows);
    ASSERT_TRUE(band);
    ASSERT_EQ(band->h, rows);
    paste_band(pasted.get(), band.get(), first);
  }
  constexpr int kRasterNoise = 8;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const Rgba a = pixel(whole.get(), x, y);
      const Rgba b = pixel(pasted.get(), x, y);
      ASSERT_LE(std::abs(a.a - b.a) + std::abs(a.g - b.g), kRasterNoise) << x << ", " << y;
    }
  }
}

TEST(SvgPicture, OpaqueOnlyWhenEveryPixelIs) {
  EXPECT_TRUE(exact_svg_pixels(halves(), {80, 40}).opaque);
  EXPECT_FALSE(exact_svg_pixels(halves(true), {80, 40}).opaque);
}

TEST(SvgPicture, ExactSizeRoundsEachSideAndNeverGoesBelowAPixel) {
  EXPECT_EQ(exact_size(99.4f, 0.2f), (PixelSize{99, 1}));
  EXPECT_EQ(exact_size(99.5f, 1279.6f), (PixelSize{100, 1280}));
}

}  // namespace
}  // namespace platform
