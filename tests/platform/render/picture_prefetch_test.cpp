// The first frame's pictures made on the start-up workers: each the picture
// the renderer would make itself (a large one put together from its bands),
// each handed out once; and nothing left waiting when the prefetch
// goes before anyone took its pictures.
#include "platform/render/sdl/picture_prefetch.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/object.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tasks/task_runner.hpp"
#include "support/engine_harness.hpp"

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
    add("Backdrop", "sprites/bg_garden.svg", {12.8f, 7.2f});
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

}  // namespace
}  // namespace platform
