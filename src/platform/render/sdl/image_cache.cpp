#include "platform/render/sdl/image_cache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/log.hpp"
#include "platform/render/sdl/raster_size.hpp"

namespace platform {
namespace {

/// A picture shown a little smaller than its natural size (by up to this factor,
/// the same margin raster_size allows) uses the natural-size texture.
constexpr float kNaturalSizeReach = 1.25f;

bool is_svg(const std::string& image) {
  return std::filesystem::path(image).extension() == ".svg";
}

/// Reads a whole file; empty when it cannot be read.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Rasterises SVG text to fit `width` x `height` (0 x 0: its own size).
sdl::Surface rasterise(const std::string& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (rw == nullptr) return nullptr;
  sdl::Surface surface(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  return surface;
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, std::filesystem::path content_dir, Log& log)
    : renderer_(renderer), content_dir_(std::move(content_dir)), log_(log) {}

SDL_Texture* ImageCache::texture(std::string_view image, float width, float height) {
  Source& src = source(image);
  if (!src.ok) return nullptr;
  if (!src.vector) return src.natural.get();
  // One size for the pair: the larger of the two stretches from the natural size,
  // so a picture squashed in one direction (draining water) stays sharp in the other.
  const float natural_long = static_cast<float>(std::max(src.natural_width, src.natural_height));
  const float stretch = std::max(width / static_cast<float>(src.natural_width),
                                 height / static_cast<float>(src.natural_height));
  const float wanted = natural_long * stretch;
  if (wanted <= natural_long && wanted * kNaturalSizeReach >= natural_long) {
    return src.natural.get();
  }
  const int long_side = raster_size(wanted);
  if (auto found = src.sized.find(long_side); found != src.sized.end()) {
    return found->second.get();
  }
  const float fit = static_cast<float>(long_side) / natural_long;
  const auto side = [fit](int natural) {
    return std::max(1, static_cast<int>(std::ceil(static_cast<float>(natural) * fit)));
  };
  sdl::Surface surface = rasterise(src.bytes, side(src.natural_width), side(src.natural_height));
  if (!surface) {
    log_.error("Renderer: " + std::string(image) + " could not be rasterised at " +
               std::to_string(long_side) + " px: " + IMG_GetError());
    return src.sized.emplace(long_side, nullptr).first->second.get();
  }
  SDL_Texture* made = make_texture(std::move(surface), std::string(image));
  src.sized[long_side].reset(made);
  return made;
}

ImageCache::Source& ImageCache::source(std::string_view image) {
  if (auto found = sources_.find(image); found != sources_.end()) return found->second;
  Source& src = sources_[std::string(image)];
  load(std::string(image), src);
  return src;
}

void ImageCache::load(const std::string& image, Source& src) {
  const std::filesystem::path path = content_dir_ / image;
  const auto fail = [&](const std::string& why) {
    log_.error("Renderer: cannot load " + image + " (" + why + "); it is drawn as nothing");
  };
  src.vector = is_svg(image);
  sdl::Surface surface;
  if (src.vector) {
    src.bytes = read_file(path);
    if (src.bytes.empty()) return fail("missing or empty file");
    surface = rasterise(src.bytes, 0, 0);
  } else {
    surface.reset(IMG_Load(path.string().c_str()));
  }
  if (!surface) return fail(IMG_GetError());
  src.natural_width = surface->w;
  src.natural_height = surface->h;
  src.natural.reset(make_texture(std::move(surface), image));
  src.ok = src.natural != nullptr;
}

SDL_Texture* ImageCache::make_texture(sdl::Surface surface, const std::string& image) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
  if (texture == nullptr) {
    log_.error("Renderer: no texture for " + image + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace platform
