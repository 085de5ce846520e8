#pragma once

// Platform-internal: uses SDL types.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/sdl/svg_picture.hpp"

namespace platform {

/// The first frame's pictures kept on disk from one start to the next, so that
/// a start after the first reads them instead of rasterising them while the
/// window opens. An entry is named by the picture file's content and the size
/// it is made at, so an edited picture or another window size is simply
/// another entry. An entry holds the pixels behind a small header with their
/// checksum and is written under a passing name, then renamed into place: a
/// damaged, cut short or foreign file reads as missing and is made again.
/// Everything here may be called from worker threads; a failure to write is
/// ignored, the cache only saves time.
class PictureCache {
 public:
  explicit PictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// The entry's file name for `svg` (the picture file's text) at `size`:
  /// worked out once, then given to the calls below.
  [[nodiscard]] static std::string entry_name(std::string_view svg, PixelSize size);
  /// Whether the entry is there (it may still turn out unsound when read).
  [[nodiscard]] bool has(const std::string& entry) const;
  /// The pixels the entry keeps, of `size`, when it is sound.
  [[nodiscard]] std::optional<RasterPixels> read(const std::string& entry, PixelSize size) const;
  /// Keeps `pixels` (32-bit RGBA, as rasterised) in the entry.
  void write(const std::string& entry, const RasterPixels& pixels) const;
  /// Removes every entry but those named, so that the cache holds one start's pictures.
  void keep_only(const std::set<std::string>& names) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace platform
