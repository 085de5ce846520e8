// The first frame's pictures kept between starts: what is written reads back
// the same, an entry that is not exactly what was written reads as missing,
// and tidying leaves only the entries of the last start.
#include "platform/render/sdl/picture_cache.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "support/scratch_folder.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// In these tests the text only feeds entry_name; the pixels come from pattern(), so nothing is
// rasterised.
constexpr std::string_view kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="7" height="5"/>)";
// The sides differ on purpose, so that swapping width and height gives another size with the same
// number of pixels.
constexpr PixelSize kSize{7, 5};

/// A raster of `size` whose every byte differs from its neighbours'.
RasterPixels pattern(PixelSize size, bool opaque) {
  RasterPixels pixels{.surface = sdl::Surface(SDL_CreateRGBSurfaceWithFormat(
                          0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32)),
                      .opaque = opaque};
  auto* bytes = static_cast<unsigned char*>(pixels.surface->pixels);
  // Fills whole rows by pitch, because same_bytes compares whole rows too. The bytes run 3, 10, 17
  // and so on modulo 256; as 7 is odd, no value repeats within 256 bytes, so a shifted or swapped
  // byte shows up.
  for (int i = 0; i < pixels.surface->pitch * size.height; ++i)
    bytes[i] = static_cast<unsigned char>(i * 7 + 3);
  return pixels;
}

std::string named(std::string_view svg, PixelSize size) {
  return PictureCache::entry_name(svg, size);
}

// Needs two non-null surfaces. The pitch is compared first, since memcmp reads pitch times height
// bytes from both.
bool same_bytes(const SDL_Surface* a, const SDL_Surface* b) {
  return a->w == b->w && a->h == b->h && a->pitch == b->pitch &&
         std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h) == 0;
}

class PictureCacheTest : public testing::Test {
 protected:
  test::ScratchFolder scratch_;
  // Declared after scratch_ because its path is taken from it; members are built in order of
  // declaration.
  PictureCache cache_{scratch_.path() / "pictures"};
};

TEST_F(PictureCacheTest, ReadsBackWhatWasWrittenWithItsOpacity) {
  // The second round writes under the same name, so it also shows that a new write replaces the
  // old entry, opacity included.
  for (const bool opaque : {true, false}) {
    const RasterPixels written = pattern(kSize, opaque);
    cache_.write(named(kSvg, kSize), written);
    ASSERT_TRUE(cache_.has(named(kSvg, kSize)));
    const std::optional<RasterPixels> read = cache_.read(named(kSvg, kSize), kSize);
    ASSERT_TRUE(read && read->surface);
    EXPECT_TRUE(same_bytes(read->surface.get(), written.surface.get()));
    EXPECT_EQ(read->opaque, opaque);
  }
}

TEST_F(PictureCacheTest, AnotherPictureOrSizeIsAnotherEntry) {
  cache_.write(named(kSvg, kSize), pattern(kSize, true));
  // The added space draws nothing, yet must lead to another entry: the name follows the text, not
  // the look of the picture.
  const std::string edited = std::string(kSvg) + " ";
  EXPECT_FALSE(cache_.has(named(edited, kSize)));
  EXPECT_FALSE(cache_.read(named(edited, kSize), kSize));
  EXPECT_FALSE(cache_.has(named(kSvg, {kSize.width + 1, kSize.height})));
  // The size asked for matches the one in the name, so the miss comes from the name and not from a
  // size mismatch.
  EXPECT_FALSE(
      cache_.read(named(kSvg, {kSize.width, kSize.height + 1}), {kSize.width, kSize.height + 1}));
}

// Edits that keep the text's length (a fill colour near its end) and sizes
// that differ in one side only must still name other entries.
TEST_F(PictureCacheTest, ALateEditOfTheSameLengthOrAnotherHeightIsAnotherEntry) {
  constexpr std::string_view kRed =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="7" height="5"><rect fill="#ff0000"/></svg>)";
  constexpr std::string_view kBlue =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="7" height="5"><rect fill="#0000ff"/></svg>)";
  // Guards the premise of the test: with unequal lengths, a name built from the length alone would
  // pass.
  static_assert(kRed.size() == kBlue.size());
  const PixelSize taller{kSize.width, kSize.height + 1};
  const PixelSize wider{kSize.width + 1, kSize.height};
  EXPECT_NE(named(kRed, kSize), named(kBlue, kSize));
  EXPECT_NE(named(kRed, kSize), named(kRed, taller));
  EXPECT_NE(named(kRed, kSize), named(kRed, wider));

  cache_.write(named(kRed, kSize), pattern(kSize, true));
  EXPECT_FALSE(cache_.has(named(kBlue, kSize)));
  EXPECT_FALSE(cache_.has(named(kRed, taller)));
  EXPECT_FALSE(cache_.has(named(kRed, wider)));
}

// One way to spoil an entry: apply gets the path of the entry's file and changes it in place.
struct Damage {
  const char* what;
  std::function<void(const fs::path&)> apply;
};

// Loads the whole file, lets change edit the bytes and writes them back. The inner scope closes
// the reader before the file is truncated, and binary mode keeps line ends from being translated.
void rewrite(const fs::path& file, const std::function<void(std::string&)>& change) {
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  change(bytes);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(PictureCacheTest, AnEntryThatIsNotExactlyWhatWasWrittenReadsAsMissing) {
  // Flipping the last byte's lowest bit leaves the length as it was, so only a check over the
  // contents can notice it. The other edits change the length or a byte near the start.
  const Damage damages[] = {
      {"cut short", [](const fs::path& f) { rewrite(f, [](std::string& b) { b.pop_back(); }); }},
      {"one pixel changed",
       [](const fs::path& f) { rewrite(f, [](std::string& b) { b.back() ^= 1; }); }},
      {"longer than its header says",
       [](const fs::path& f) { rewrite(f, [](std::string& b) { b += 'x'; }); }},
      {"another layout's mark",
       [](const fs::path& f) { rewrite(f, [](std::string& b) { b[7] = '9'; }); }},
      {"only a header's worth",
       [](const fs::path& f) { rewrite(f, [](std::string& b) { b.resize(32); }); }},
      {"empty", [](const fs::path& f) { rewrite(f, [](std::string& b) { b.clear(); }); }},
  };
  for (const Damage& damage : damages) {
    // Written afresh each round, so every damage is applied to a sound entry and they do not add
    // up.
    cache_.write(named(kSvg, kSize), pattern(kSize, true));
    const fs::path file = scratch_.path() / "pictures" / PictureCache::entry_name(kSvg, kSize);
    // Without this, a file kept under some other path would make the read below miss for the wrong
    // reason.
    ASSERT_TRUE(fs::exists(file));
    damage.apply(file);
    EXPECT_FALSE(cache_.read(named(kSvg, kSize), kSize)) << damage.what;
  }
}

TEST_F(PictureCacheTest, AnEntryOfAnotherSizeUnderThisNameReadsAsMissing) {
  // 5 by 7 holds as many pixels as 7 by 5, 140 bytes either way, so the file's length cannot give
  // the mismatch away.
  const PixelSize other{kSize.height, kSize.width};
  cache_.write(named(kSvg, other), pattern(other, true));
  const fs::path folder = scratch_.path() / "pictures";
  fs::rename(folder / PictureCache::entry_name(kSvg, other),
             folder / PictureCache::entry_name(kSvg, kSize));
  EXPECT_FALSE(cache_.read(named(kSvg, kSize), kSize));
}

TEST_F(PictureCacheTest, TidyingKeepsTheNamedEntriesAndWhatIsNotAnEntry) {
  const fs::path folder = scratch_.path() / "pictures";
  cache_.write(named(kSvg, kSize), pattern(kSize, true));
  const PixelSize other{3, 2};
  cache_.write(named(kSvg, other), pattern(other, true));
  const std::string kept = PictureCache::entry_name(kSvg, kSize);
  // An entry's name with a suffix, for a size never written here. Tidying must remove it although
  // it is not a plain entry name.
  const std::string left_part = PictureCache::entry_name(kSvg, {9, 9}) + ".part-12";
  // An ofstream does not create folders; this works because the writes above have already made it.
  std::ofstream(folder / left_part) << "half";
  std::ofstream(folder / "notes.txt") << "not ours";
  // Takes bare entry names, not paths.
  cache_.keep_only({kept});
  EXPECT_TRUE(fs::exists(folder / kept));
  EXPECT_FALSE(fs::exists(folder / PictureCache::entry_name(kSvg, other)));
  EXPECT_FALSE(fs::exists(folder / left_part));
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));
}

TEST_F(PictureCacheTest, AFolderThatCannotBeMadeOnlyMeansNothingIsKept) {
  // A regular file stands where the parent folder is needed, so no folder can be created beneath
  // it.
  std::ofstream(scratch_.path() / "taken") << "a file where the folder would go";
  const PictureCache blocked(scratch_.path() / "taken" / "pictures");
  // Must return quietly: an exception escaping from here, or from the calls below, would fail the
  // test.
  blocked.write(named(kSvg, kSize), pattern(kSize, true));
  EXPECT_FALSE(blocked.has(named(kSvg, kSize)));
  EXPECT_FALSE(blocked.read(named(kSvg, kSize), kSize));
  // Tidying has to cope with a folder that does not exist, even with nothing to keep.
  blocked.keep_only({});
}

}  // namespace
}  // namespace platform
