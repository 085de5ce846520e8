#pragma once

// Platform-internal: uses SDL types.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/render/sdl/sdl_handles.hpp"

namespace platform {

class Log;

/// The pictures of content/ as textures of one SDL renderer. An SVG is
/// rasterised once per raster size (see raster_size) at the size it is shown;
/// other images load once at their own size. A picture that cannot be loaded
/// is logged once and yields null, so it is drawn as nothing.
class ImageCache {
 public:
  ImageCache(SDL_Renderer* renderer, std::filesystem::path content_dir, Log& log);

  /// The texture of `image` (a path under content/) for showing it
  /// `width` x `height` pixels; null when it cannot be loaded.
  SDL_Texture* texture(std::string_view image, float width, float height);

 private:
  /// What is known of an image file once it was read.
  struct Source {
    bool ok = false;
    bool vector = false;    ///< an SVG, rasterised per size
    std::string bytes;      ///< the SVG text, kept for later sizes
    int natural_width = 0;  ///< the size the file declares
    int natural_height = 0;
    sdl::Texture natural;               ///< the texture at that size
    std::map<int, sdl::Texture> sized;  ///< SVG textures by their longer side
  };

  Source& source(std::string_view image);
  void load(const std::string& image, Source& source);
  SDL_Texture* make_texture(sdl::Surface surface, const std::string& image);

  SDL_Renderer* renderer_;
  std::filesystem::path content_dir_;
  Log& log_;
  std::map<std::string, Source, std::less<>> sources_;
};

}  // namespace platform
