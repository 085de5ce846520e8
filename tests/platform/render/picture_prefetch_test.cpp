// The first frame's pictures made on the start-up workers: each the picture
// the renderer would make itself (a large one put together from its bands),
// each handed out once; and nothing left waiting when the prefetch
// goes before anyone took its pictures. With a picture cache, a start keeps
// its pictures for the next, which reads them back instead, and a damaged
// entry is made again.
#include "platform/render/sdl/picture_prefetch.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/core/object.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/sdl/picture_cache.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tasks/task_runner.hpp"
#include "support/engine_harness.hpp"
#include "support/scratch_folder.hpp"

namespace platform {
namespace {

/// How far a channel may be off where a picture's edges cross the seam
/// between two of its bands (each band rounds its own edge coverage).
constexpr int kSeamNoise = 4;

/// Whether two rasters show the same picture: the same size and layout, no
/// channel of any pixel further apart than kSeamNoise.
bool same_picture(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  const auto row_bytes = static_cast<std::size_t>(a->w) * a->format->BytesPerPixel;
  for (int y = 0; y < a->h; ++y) {
    const Uint8* row_a =
        static_cast<const Uint8*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
    const Uint8* row_b =
        static_cast<const Uint8*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
    for (std::size_t i = 0; i < row_bytes; ++i) {
      if (std::abs(row_a[i] - row_b[i]) > kSeamNoise) return false;
    }
  }
  return true;
}

class PicturePrefetchTest : public testing::Test {
 protected:
  PicturePrefetchTest() {
    // A backdrop over the whole view (made in bands) and a small picture.
    add("Backdrop", "sprites/bg_garden.svg", {16.8f, 7.2f});
    add("Cloud", "sprites/cloud.svg", {2, 1});
  }

  void add(const char* name, const char* image, Vec2 size) {
    auto& sprite = harness_.engine().create_object(name).add<Sprite>();
    sprite.image = image;
    sprite.size = size;
  }

  test::EngineHarness harness_;
  TaskRunner workers_;
};

TEST_F(PicturePrefetchTest, HandsOutEachPictureOnceWithThePixelsTheRendererWouldMake) {
  PicturePrefetch prefetch(harness_.engine(), workers_);
  const std::vector<DrawItem> items = build_draw_list(harness_.engine());
  ASSERT_EQ(items.size(), 2u);
  for (const DrawItem& item : items) {
    const PixelSize size = exact_size(item.width, item.height);
    std::optional<RasterPixels> taken = prefetch.take(item.image, size);
    ASSERT_TRUE(taken && taken->surface) << item.image;
    const RasterPixels made = exact_svg_pixels(
        read_picture_file(harness_.engine().content_dir() / std::string(item.image)), size);
    ASSERT_TRUE(made.surface) << item.image;
    EXPECT_TRUE(same_picture(taken->surface.get(), made.surface.get())) << item.image;
    EXPECT_EQ(taken->opaque, made.opaque) << item.image;
    EXPECT_FALSE(prefetch.take(item.image, size)) << item.image << " handed out twice";
  }
}

TEST_F(PicturePrefetchTest, GoingBeforeAnyoneTookItsPicturesLeavesTheWorkersFree) {
  { const PicturePrefetch unused(harness_.engine(), workers_); }
  // The workers finish or drop what was asked; a hang here fails the test
  // by its time-out.
}

/// Every picture of the first frame as one start hands it out, by file name.
std::map<std::string, RasterPixels> take_all(PicturePrefetch& prefetch, SceneTree& tree) {
  std::map<std::string, RasterPixels> taken;
  for (const DrawItem& item : build_draw_list(tree)) {
    std::optional<RasterPixels> pixels =
        prefetch.take(item.image, exact_size(item.width, item.height));
    if (pixels) taken.emplace(std::string(item.image), std::move(*pixels));
  }
  return taken;
}

class CachedPicturePrefetchTest : public PicturePrefetchTest {
 protected:
  std::map<std::string, RasterPixels> start() {
    PicturePrefetch prefetch(harness_.engine(), *runner_, cache_);
    return take_all(prefetch, harness_.engine());
  }
  [[nodiscard]] std::size_t entries() const {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
      count += entry.path().extension() == ".pixels" ? 1 : 0;
    }
    return count;
  }
  [[nodiscard]] std::filesystem::path folder() const { return scratch_.path() / "pictures"; }
  /// Waits for the work a start left behind it (tidying the cache): the
  /// runner finishes what it was handed before it goes.
  void settle() { runner_ = std::make_unique<TaskRunner>(); }

  std::unique_ptr<TaskRunner> runner_ = std::make_unique<TaskRunner>();
  test::ScratchFolder scratch_;
  std::shared_ptr<const PictureCache> cache_ = std::make_shared<const PictureCache>(folder());
};

TEST_F(CachedPicturePrefetchTest, AStartKeepsItsPicturesAndALaterOneTakesWhatTheCacheHolds) {
  const auto first = start();
  settle();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(entries(), 2u);
  // What the cache holds stands in for the pictures: a later start hands it
  // out as it is, without rasterising.
  constexpr unsigned char kMark = 0x5a;
  for (const auto& [image, pixels] : first) {
    RasterPixels marked{.surface = sdl::Surface(
                            SDL_ConvertSurface(pixels.surface.get(), pixels.surface->format, 0)),
                        .opaque = !pixels.opaque};
    std::memset(marked.surface->pixels, kMark,
                static_cast<std::size_t>(marked.surface->pitch) * marked.surface->h);
    const PixelSize size{marked.surface->w, marked.surface->h};
    cache_->write(
        PictureCache::entry_name(read_picture_file(harness_.engine().content_dir() / image), size),
        marked);
  }
  const auto later = start();
  ASSERT_EQ(later.size(), 2u);
  for (const auto& [image, pixels] : later) {
    ASSERT_TRUE(pixels.surface) << image;
    const auto* bytes = static_cast<const unsigned char*>(pixels.surface->pixels);
    EXPECT_EQ(bytes[0], kMark) << image;
    EXPECT_EQ(bytes[static_cast<std::size_t>(pixels.surface->pitch) * pixels.surface->h - 1], kMark)
        << image;
    EXPECT_EQ(pixels.opaque, !first.at(image).opaque) << image;
  }
}

TEST_F(CachedPicturePrefetchTest, ADamagedEntryIsMadeAgainAndKeptSound) {
  start();
  settle();
  for (const auto& entry : std::filesystem::directory_iterator(folder())) {
    std::ofstream(entry.path(), std::ios::trunc) << "damaged";
  }
  const auto again = start();
  settle();
  ASSERT_EQ(again.size(), 2u);
  for (const auto& [image, pixels] : again) {
    EXPECT_TRUE(pixels.surface) << image;
    const std::string svg = read_picture_file(harness_.engine().content_dir() / image);
    const PixelSize size{pixels.surface->w, pixels.surface->h};
    EXPECT_TRUE(cache_->read(PictureCache::entry_name(svg, size), size)) << image;
  }
}

TEST_F(CachedPicturePrefetchTest, AStartLeavesOnlyItsOwnPicturesInTheCache) {
  start();
  settle();
  add("Hat", "sprites/sunhat.svg", {1, 1});
  start();
  settle();
  EXPECT_EQ(entries(), 3u);
  harness_.engine().find("Cloud")->set_active(false);
  start();
  settle();
  EXPECT_EQ(entries(), 2u);
}

/// A one-colour picture whose colour is the last thing in its text: two of
/// them are the same length and differ only there.
std::string swatch(std::string_view colour) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
         R"(<rect width="8" height="8" fill="#)" +
         std::string(colour) + R"("/></svg>)";
}

// A picture edited between two starts (a new colour, the same length) is
// drawn as it is now, not as the cache kept it.
TEST(PictureCacheAfterAContentChange, TheEditedPictureIsTheOneHandedOut) {
  test::ScratchFolder scratch;
  const std::filesystem::path content = scratch.path() / "content";
  std::filesystem::create_directories(content / "sprites");
  const std::filesystem::path picture = content / "sprites" / "swatch.svg";
  test::EngineHarness harness({.content = content});
  auto& sprite = harness.engine().create_object("Swatch").add<Sprite>();
  sprite.image = "sprites/swatch.svg";
  sprite.size = {2, 2};
  const auto cache = std::make_shared<const PictureCache>(scratch.path() / "pictures");
  /// The first pixel of the swatch as a start hands it out: {red, blue}.
  const auto start = [&] {
    auto runner = std::make_unique<TaskRunner>();
    std::map<std::string, RasterPixels> taken;
    {
      PicturePrefetch prefetch(harness.engine(), *runner, cache);
      taken = take_all(prefetch, harness.engine());
    }
    runner.reset();  // the cache is written and tidied before the next start
    const auto* bytes = static_cast<const unsigned char*>(taken.at(sprite.image).surface->pixels);
    return std::pair<int, int>{bytes[0], bytes[2]};
  };
  constexpr int kFull = 255;
  std::ofstream(picture) << swatch("ff0000");
  EXPECT_EQ(start(), (std::pair<int, int>{kFull, 0}));
  std::ofstream(picture, std::ios::trunc) << swatch("0000ff");
  EXPECT_EQ(start(), (std::pair<int, int>{0, kFull}));
}

}  // namespace
}  // namespace platform
