#include "platform/render/sdl/frame_image.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/render/sdl/surface_pixels.hpp"

namespace platform {
namespace {

constexpr int kBitsPerPixel = 32;
constexpr int kBytesPerPixel = 4;
static_assert(sizeof(FrameImage::Pixel) == kBytesPerPixel);

}  // namespace

FrameImage::Pixel FrameImage::at(int x, int y) const {
  if (pixels.empty()) return {};
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x];
}

bool save_png(const FrameImage& image, const std::filesystem::path& file, std::string& error) {
  // SDL only reads the pixels through this surface, it does not change them.
  sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<FrameImage::Pixel*>(image.pixels.data()), image.width, image.height, kBitsPerPixel,
      image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

std::optional<FrameImage> load_image(const std::filesystem::path& file) {
  sdl::Surface loaded(IMG_Load(file.string().c_str()));
  if (!loaded) return std::nullopt;
  sdl::Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  return pixels_of_rgba_surface(rgba.get());
}

FrameImage pixels_of_rgba_surface(SDL_Surface* surface) {
  FrameImage image{.width = surface->w, .height = surface->h, .pixels = {}};
  image.pixels.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) +
                      static_cast<std::ptrdiff_t>(y) * surface->pitch;
    std::memcpy(&image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w)],
                row, static_cast<std::size_t>(surface->w) * kBytesPerPixel);
  }
  SDL_UnlockSurface(surface);
  return image;
}

}  // namespace platform
