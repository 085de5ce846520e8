#include "platform/render/sdl/image_cache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.hpp"
#include "platform/render/sdl/picture_prefetch.hpp"
#include "platform/render/sdl/raster_size.hpp"
#include "platform/render/svg_document.hpp"

namespace platform {
namespace {

/// Frames a raster at a picture's exact size stays cached when it is not
/// drawn (a few seconds): a picture hidden for a moment comes back without
/// being made again.
constexpr std::uint64_t kExactIdleFrames = 300;
/// Frames a quantised raster stays: these serve a size that is changing, and
/// once it settles they are not drawn again.
constexpr std::uint64_t kQuantisedIdleFrames = 30;

bool is_svg(const std::string& image) {
  return std::filesystem::path(image).extension() == ".svg";
}

template <class Map>
void forget_idle(Map& rasters, std::uint64_t frame, std::uint64_t idle_frames) {
  // A stamp is never ahead of the counter, so the unsigned difference cannot wrap. With a limit of
  // 30, a raster last used in frame 100 goes when the counter reaches 131.
  std::erase_if(rasters, [=](const auto& r) { return frame - r.second.last_used > idle_frames; });
}

}  // namespace

// The renderer and the log are borrowed and must outlive the cache.
ImageCache::ImageCache(SDL_Renderer* renderer, std::filesystem::path content_dir, Log& log,
                       std::unique_ptr<PicturePrefetch> prefetch)
    : renderer_(renderer),
      content_dir_(std::move(content_dir)),
      log_(log),
      prefetch_(std::move(prefetch)) {}

// Defined here because the header only forward-declares PicturePrefetch, and destroying the
// unique_ptr needs the complete type.
ImageCache::~ImageCache() = default;

ImageCache::Picture ImageCache::picture(std::string_view image, float width, float height,
                                        bool exact) {
  Source& src = source(image);
  if (!src.ok) return {};
  // A bitmap has one texture, whatever size was asked for.
  if (!src.vector) return use(src.own);
  if (exact) return exact_picture(image, src, exact_size(width, height));
  return quantised_picture(image, src, width, height);
}

ImageCache::Picture ImageCache::exact_picture(std::string_view image, Source& src, PixelSize size) {
  if (auto found = src.exact.find(size); found != src.exact.end()) return use(found->second);
  std::optional<RasterPixels> pixels;
  // Pixels made ahead are used if there are any for this size. A result that was taken but holds
  // no surface counts as a failure and is not rasterised again.
  if (prefetch_ != nullptr) pixels = prefetch_->take(image, size);
  if (!pixels) pixels = exact_svg_pixels(src.bytes, size);
  if (!pixels->surface) {
    return unusable(image, src, std::to_string(size.width) + "x" + std::to_string(size.height));
  }
  // The entry is made only once there are pixels. If the texture then fails, the raster is kept
  // without one, so the error is not logged again every frame.
  Raster& raster = src.exact[size];
  raster = make_raster(std::move(*pixels), image);
  return use(raster);
}

ImageCache::Picture ImageCache::quantised_picture(std::string_view image, Source& src, float width,
                                                  float height) {
  // One size for the pair: the larger of the two stretches from the natural size,
  // so a picture squashed in one direction (draining water) stays sharp in the other.
  const float natural_long = static_cast<float>(std::max(src.natural.width, src.natural.height));
  // A 128x64 picture drawn at 256x16 has stretches of 2 and 0.25; the 2 wins, so 256 is passed to
  // raster_size. If that returns 256, fit is 2 and the raster is 256x128.
  const float stretch = std::max(width / static_cast<float>(src.natural.width),
                                 height / static_cast<float>(src.natural.height));
  const int long_side = raster_size(natural_long * stretch);
  if (auto found = src.quantised.find(long_side); found != src.quantised.end()) {
    return use(found->second);
  }
  const float fit = static_cast<float>(long_side) / natural_long;
  const auto side = [fit](int natural) {
    // Rounding up keeps a thin side visible: 400x1 fitted to a long side of 100 gives a height of
    // 0.25, which becomes 1.
    return std::max(1, static_cast<int>(std::ceil(static_cast<float>(natural) * fit)));
  };
  RasterPixels pixels = raster_pixels(
      rasterise_svg_to_fit(src.bytes, {side(src.natural.width), side(src.natural.height)}));
  if (!pixels.surface) return unusable(image, src, std::to_string(long_side));
  Raster& raster = src.quantised[long_side];
  raster = make_raster(std::move(pixels), image);
  return use(raster);
}

ImageCache::Picture ImageCache::unusable(std::string_view image, Source& src,
                                         const std::string& size) {
  log_.error("Renderer: " + std::string(image) + " could not be rasterised at " + size + " px (" +
             IMG_GetError() + "); it is drawn as nothing");
  // This stops the file at every size, including those already rasterised, because picture() tests
  // the flag before looking for a raster.
  src.ok = false;
  return {};
}

ImageCache::Picture ImageCache::use(Raster& raster) {
  raster.last_used = frame_;
  // The texture pointer is borrowed: end_frame() may destroy the texture once it is idle, so
  // callers should ask again each frame.
  return {raster.texture.get(), raster.size, raster.opaque};
}

void ImageCache::end_frame() {
  ++frame_;
  // A bitmap's own raster is not dropped, since its file bytes are not kept to make it again.
  for (auto& [name, src] : sources_) {
    forget_idle(src.exact, frame_, kExactIdleFrames);
    forget_idle(src.quantised, frame_, kQuantisedIdleFrames);
  }
  // Whatever the first frame did not take is not needed any more.
  prefetch_.reset();
}

ImageCache::Source& ImageCache::source(std::string_view image) {
  if (auto found = sources_.find(image); found != sources_.end()) return found->second;
  // The entry is made before loading, so a failure stays recorded as not ok and the file is not
  // read again.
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
  if (src.vector) {
    src.bytes = read_picture_file(path);
    if (src.bytes.empty()) return fail("missing or empty file");
    // The rasteriser would draw the part of a cut file it understood, without a word.
    if (const auto fault = svg_document_fault(src.bytes)) {
      return fail("not a whole SVG document: " + *fault);
    }
    if (const auto declared = declared_size(src.bytes)) {
      src.natural = *declared;
      src.ok = true;
      return;
    }
    // A size given in other units: the rasteriser knows it.
    const sdl::Surface surface = rasterise_svg_to_fit(src.bytes, {});
    if (!surface) return fail(IMG_GetError());
    src.natural = {surface->w, surface->h};
    src.ok = true;
    return;
  }
  RasterPixels pixels = raster_pixels(sdl::Surface(IMG_Load(path.string().c_str())));
  if (!pixels.surface) return fail(IMG_GetError());
  src.natural = {pixels.surface->w, pixels.surface->h};
  src.own = make_raster(std::move(pixels), image);
  src.ok = src.own.texture != nullptr;
}

ImageCache::Raster ImageCache::make_raster(RasterPixels pixels, std::string_view image) {
  Raster raster;
  raster.last_used = frame_;
  SDL_Surface* surface = pixels.surface.get();
  if (surface == nullptr) return raster;
  raster.size = {surface->w, surface->h};
  raster.opaque = pixels.opaque;
  raster.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
  if (!raster.texture) {
    log_.error("Renderer: no texture for " + std::string(image) + ": " + SDL_GetError());
    return raster;
  }
  SDL_SetTextureBlendMode(raster.texture.get(), SDL_BLENDMODE_BLEND);
  // Linear filtering smooths pictures drawn at a size other than their raster's, as quantised SVGs
  // and bitmaps can be.
  SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeLinear);
  return raster;
}

}  // namespace platform
