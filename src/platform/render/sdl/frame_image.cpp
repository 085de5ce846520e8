/*
 * Moves pictures between memory, image files and SDL surfaces as tightly packed RGBA bytes. Saving
 * wraps the pixels in a surface, encodes them through a custom stream into a string and passes
 * that to write_file. Loading decodes the file, converts it to RGBA and copies it row by row.
 */
#include "platform/render/sdl/frame_image.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/io/write_file.hpp"
#include "platform/render/sdl/surface_pixels.hpp"

namespace platform {
namespace {

constexpr int kBitsPerPixel = 32;
constexpr int kBytesPerPixel = 4;
// Pixels are lent to SDL and copied as raw bytes, so the struct must have no padding.
static_assert(sizeof(FrameImage::Pixel) == kBytesPerPixel);

}  // namespace

FrameImage::Pixel FrameImage::at(int x, int y) const {
  // Without this an empty image would give clamp an upper bound of -1, below its lower bound,
  // which is undefined.
  if (pixels.empty()) return {};
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x];
}

namespace {

/// An SDL stream that appends what is written to it to a byte string, so that
/// the PNG is made in memory and written to its file in one checked step.
SDL_RWops* stream_into(std::string& bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  // The stream borrows the string, which must therefore outlive it.
  stream->hidden.unknown.data1 = &bytes;
  stream->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  // SDL_SetError returns -1, which is how a stream reports a failed seek.
  stream->seek = [](SDL_RWops* /*self*/, Sint64 /*offset*/, int /*whence*/) -> Sint64 {
    return SDL_SetError("a PNG is written front to back");
  };
  stream->read = [](SDL_RWops* /*self*/, void* /*to*/, size_t /*size*/, size_t /*count*/) {
    return size_t{0};
  };
  stream->write = [](SDL_RWops* self, const void* from, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(from), size * count);
    // SDL expects the number of objects written, not of bytes.
    return count;
  };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

std::optional<std::string> save_png(const FrameImage& image, const std::filesystem::path& file) {
  // SDL only reads the pixels through this surface, it does not change them.
  sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<FrameImage::Pixel*>(image.pixels.data()), image.width, image.height, kBitsPerPixel,
      image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return std::string(SDL_GetError());
  std::string png;
  SDL_RWops* stream = stream_into(png);
  if (stream == nullptr) return std::string(SDL_GetError());
  // The 1 has SDL_image close the stream, so it is not freed here; closing it leaves the string
  // intact.
  if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0) return std::string(IMG_GetError());
  return write_file(file, png);
}

std::optional<FrameImage> load_image(const std::filesystem::path& file) {
  sdl::Surface loaded(IMG_Load(file.string().c_str()));
  if (!loaded) return std::nullopt;
  // RGBA32 means the byte order r, g, b, a on little- and big-endian machines alike, which matches
  // Pixel.
  sdl::Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  return pixels_of_rgba_surface(rgba.get());
}

// The surface must be non-null and already in RGBA32, since the bytes are copied without
// conversion.
FrameImage pixels_of_rgba_surface(SDL_Surface* surface) {
  FrameImage image{.width = surface->w, .height = surface->h, .pixels = {}};
  image.pixels.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
  SDL_LockSurface(surface);
  // Rows are copied singly because a surface's pitch may be larger than width times 4, while the
  // image's rows follow each other without gaps.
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
