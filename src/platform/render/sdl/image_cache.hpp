#pragma once

// Platform-internal: uses SDL types.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/sdl/sdl_handles.hpp"
#include "platform/render/sdl/svg_picture.hpp"

namespace platform {

class Log;
class PicturePrefetch;

/// The pictures of content/ as textures of one SDL renderer. An SVG is
/// rasterised at exactly the size it is drawn, so that it is copied without
/// scaling; while its size changes from frame to frame (a scale tween) it is
/// rasterised at quantised sizes instead (see raster_size) and drawn scaled.
/// Other images load once at their own size. A picture that cannot be loaded
/// is logged once and yields no texture, so it is drawn as nothing. Rasters
/// not drawn for a while are dropped.
class ImageCache {
 public:
  /// A texture and what the renderer needs to know to copy it.
  struct Picture {
    SDL_Texture* texture = nullptr;
    PixelSize size;       ///< the texture's own size
    bool opaque = false;  ///< every pixel fully opaque: no blending needed
  };

  /// `prefetch` (may be null) holds the first frame's rasters, made ahead on
  /// worker threads; it goes once that frame has ended.
  ImageCache(SDL_Renderer* renderer, std::filesystem::path content_dir, Log& log,
             std::unique_ptr<PicturePrefetch> prefetch = nullptr);
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  /// The picture of `image` (a path under content/) for showing it `width` x
  /// `height` pixels: exactly that size when `exact`, else a quantised size.
  /// No texture when it cannot be loaded.
  Picture picture(std::string_view image, float width, float height, bool exact);
  /// Ends a frame: forgets rasters not drawn for a while, and what was made ahead.
  void end_frame();

 private:
  struct Raster {
    sdl::Texture texture;
    PixelSize size;
    bool opaque = false;
    std::uint64_t last_used = 0;
  };
  /// What is known of an image file once it was read.
  struct Source {
    bool ok = false;
    bool vector = false;  ///< an SVG, rasterised per size
    std::string bytes;    ///< the SVG text, kept for later sizes
    PixelSize natural;    ///< the size the file declares
    Raster own;           ///< a bitmap at its own size
    std::map<PixelSize, Raster> exact;
    std::map<int, Raster> quantised;  ///< by the longer side
  };

  Source& source(std::string_view image);
  void load(const std::string& image, Source& source);
  Picture exact_picture(std::string_view image, Source& source, PixelSize size);
  Picture quantised_picture(std::string_view image, Source& source, float width, float height);
  /// Logs that the picture cannot be made and stops drawing it.
  Picture unusable(std::string_view image, Source& source, const std::string& size);
  Picture use(Raster& raster);
  Raster make_raster(RasterPixels pixels, std::string_view image);

  SDL_Renderer* renderer_;
  std::filesystem::path content_dir_;
  Log& log_;
  std::unique_ptr<PicturePrefetch> prefetch_;
  std::map<std::string, Source, std::less<>> sources_;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
