#include "platform/render/sdl/picture_prefetch.hpp"

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/core/scene_tree.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/sdl/picture_cache.hpp"
#include "platform/tasks/task_runner.hpp"

namespace platform {
namespace {

/// A picture of more pixels than this is made in bands of about this many,
/// at most one per worker: each band reads the whole picture again (some
/// 5 ms for the garden backdrop), so more bands than workers only add that.
constexpr int kPixelsPerBand = 128 * 1024;
constexpr int kBitsPerPixel = 32;

/// The picture rasterised whole, and kept in the cache's `entry` (if there is
/// a cache) for the next start.
RasterPixels made_and_kept(const std::string& svg, PixelSize size, const PictureCache* cache,
                           const std::string& entry) {
  RasterPixels made = exact_svg_pixels(svg, size);
  if (cache != nullptr) cache->write(entry, made);
  return made;
}

}  // namespace

PicturePrefetch::PicturePrefetch(SceneTree& tree, TaskRunner& tasks,
                                 const std::shared_ptr<const PictureCache>& cache) {
  std::map<std::string, std::shared_ptr<const std::string>, std::less<>> files;
  std::set<std::string> entries;
  for (const DrawItem& item : build_draw_list(tree)) {
    if (item.kind != DrawItem::Kind::Image || item.size_animated) continue;
    if (std::filesystem::path(item.image).extension() != ".svg") continue;
    auto [file, fresh] = files.try_emplace(std::string(item.image));
    if (fresh) {
      file->second =
          std::make_shared<const std::string>(read_picture_file(tree.content_dir() / file->first));
    }
    if (file->second->empty()) continue;  // the image cache reports it when it draws
    const PixelSize size = exact_size(item.width, item.height);
    auto [slot, added] = work_.try_emplace({file->first, size});
    if (!added) continue;
    const std::string entry = cache ? PictureCache::entry_name(*file->second, size) : "";
    slot->second = start(tasks, file->second, size, cache, entry);
    if (cache) entries.insert(entry);
  }
  // Behind the pictures: tidying the cache is needed by nobody soon.
  if (cache) tasks.post([cache, entries = std::move(entries)] { cache->keep_only(entries); });
}

std::shared_ptr<PicturePrefetch::Work> PicturePrefetch::start(
    TaskRunner& tasks, const std::shared_ptr<const std::string>& svg, PixelSize size,
    const std::shared_ptr<const PictureCache>& cache, const std::string& entry) {
  // Kept by an earlier start: read back (made again, whole, should the entry
  // turn out damaged).
  if (cache && cache->has(entry)) {
    auto work = std::make_shared<Work>([svg, size, cache, entry] {
      if (std::optional<RasterPixels> kept = cache->read(entry, size)) return std::move(*kept);
      return made_and_kept(*svg, size, cache.get(), entry);
    });
    tasks.post_first([work] { work->run(); });
    return work;
  }
  const int bands =
      std::clamp(size.width * size.height / kPixelsPerBand, 1, static_cast<int>(tasks.workers()));
  // Ahead of any other work: the first frame needs its pictures first.
  if (bands == 1) {
    auto work = std::make_shared<Work>(
        [svg, size, cache, entry] { return made_and_kept(*svg, size, cache.get(), entry); });
    tasks.post_first([work] { work->run(); });
    return work;
  }
  const int rows = (size.height + bands - 1) / bands;
  std::vector<std::pair<int, std::shared_ptr<Work>>> parts;
  for (int first = 0; first < size.height; first += rows) {
    const int count = std::min(rows, size.height - first);
    auto band = std::make_shared<Work>([svg, size, first, count] {
      return raster_pixels(rasterise_svg_band(*svg, size, first, count));
    });
    tasks.post_first([band] { band->run(); });
    parts.emplace_back(first, std::move(band));
  }
  // Put together on a worker as well (it makes or waits for each band in
  // turn), so that the first frame only uploads the whole.
  auto assembled = std::make_shared<Work>([parts = std::move(parts), size, cache, entry] {
    RasterPixels whole{.surface = sdl::Surface(SDL_CreateRGBSurfaceWithFormat(
                           0, size.width, size.height, kBitsPerPixel, SDL_PIXELFORMAT_RGBA32)),
                       .opaque = true};
    for (const auto& [first, band] : parts) {
      const RasterPixels& made = band->get();
      if (!made.surface || !whole.surface) return RasterPixels{};
      paste_band(whole.surface.get(), made.surface.get(), first);
      whole.opaque = whole.opaque && made.opaque;
    }
    if (cache) cache->write(entry, whole);
    return whole;
  });
  tasks.post_first([assembled] { assembled->run(); });
  return assembled;
}

PicturePrefetch::~PicturePrefetch() {
  // A band is never given up: a worker putting its picture together may be
  // waiting for it.
  for (auto& [key, work] : work_) work->abandon();
}

std::optional<RasterPixels> PicturePrefetch::take(std::string_view image, PixelSize size) {
  const auto found = work_.find({std::string(image), size});
  if (found == work_.end()) return std::nullopt;
  RasterPixels pixels = std::move(found->second->get());
  work_.erase(found);
  return pixels;
}

}  // namespace platform
