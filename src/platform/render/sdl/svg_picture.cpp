/*
 * Turns SVG text into SDL surfaces, at an exact size, as a band of rows or fitted to a box, and
 * finds out whether a surface can skip blending. The exact and band forms rewrite the size and
 * viewBox in the root's opening tag and let SDL_image draw the altered text; the fitted form
 * passes the text on unchanged. The functions share no state, and failure comes back as a null
 * surface or an empty result.
 */
#include "platform/render/sdl/svg_picture.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/math/number_text.hpp"

namespace platform {
namespace {

constexpr std::string_view kRootTag = "<svg";
constexpr Uint8 kOpaque = SDL_ALPHA_OPAQUE;

/// Where an attribute sits in a tag: the whole `name="value"` and the value.
struct Attribute {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string_view value;
};

bool name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == ':';
}

/// The root element's opening tag, from "<svg" up to its ">"; empty when absent.
std::string_view root_tag(std::string_view svg) {
  const std::size_t begin = svg.find(kRootTag);
  if (begin == std::string_view::npos) return {};
  const std::size_t end = svg.find('>', begin);
  if (end == std::string_view::npos) return {};
  // The result is a view into `svg` itself, not a copy; rasterise_svg_band finds the tag's place
  // in the document from its address.
  return svg.substr(begin, end - begin);
}

/// The attribute `name` of a tag, read as name="value" or name='value'.
std::optional<Attribute> attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // The name must not be the tail of a longer one: in stroke-width="2" the character before
    // "width" is '-', a name character, so the search moves on.
    const bool starts_word = at > 0 && !name_char(tag[at - 1]);
    std::size_t i = at + name.size();
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (!starts_word || i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const std::size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return Attribute{at, close + 1, tag.substr(i + 1, close - i - 1)};
  }
  return std::nullopt;
}

/// A length in pixels: a number, optionally followed by "px".
std::optional<float> pixels(std::string_view text) {
  if (text.ends_with("px")) text.remove_suffix(2);
  const std::optional<double> value = number_in_text(text);
  // The negated comparison refuses NaN as well as zero and negative lengths.
  if (!value || !(*value > 0)) return std::nullopt;
  return static_cast<float>(*value);
}

/// A viewBox: "min-x min-y width height".
struct ViewBox {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

std::optional<ViewBox> view_box_numbers(std::string_view text) {
  constexpr std::string_view kSeparators = " ,";
  float numbers[4] = {};
  for (float& n : numbers) {
    const std::size_t start = text.find_first_not_of(kSeparators);
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    // Without a further separator the search gives npos, the largest size, and the minimum then
    // takes all the text that is left.
    const std::size_t length = std::min(text.find_first_of(kSeparators), text.size());
    const std::optional<double> value = number_in_text(text.substr(0, length));
    if (!value) return std::nullopt;
    n = static_cast<float>(*value);
    text.remove_prefix(length);
  }
  // The origin may be negative, but an area without width or height cannot be scaled.
  if (!(numbers[2] > 0) || !(numbers[3] > 0)) return std::nullopt;
  return ViewBox{numbers[0], numbers[1], numbers[2], numbers[3]};
}

/// The width and height of a viewBox, in whole pixels.
std::optional<PixelSize> view_box_size(std::string_view text) {
  const auto box = view_box_numbers(text);
  if (!box) return std::nullopt;
  // Rounded up so that a fraction of a pixel is not cut off: 23.2 x 16 becomes 24 x 16.
  return PixelSize{static_cast<int>(std::ceil(box->width)),
                   static_cast<int>(std::ceil(box->height))};
}

sdl::Surface rasterise(std::string_view svg, PixelSize size) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (rw == nullptr) return nullptr;
  // Loading leaves the stream open, so it is closed below whether or not a surface came out. The
  // stream reads the bytes of `svg` in place.
  sdl::Surface surface(IMG_LoadSizedSVG_RW(rw, size.width, size.height));
  SDL_RWclose(rw);
  return surface;
}

/// The viewBox of the root: its own, or the one its declared size implies.
std::optional<ViewBox> view_box(std::string_view tag, PixelSize own) {
  // A viewBox that is present but unreadable gives none; the declared size stands in only when the
  // attribute is absent.
  if (const auto box = attribute(tag, "viewBox")) return view_box_numbers(box->value);
  return ViewBox{0, 0, static_cast<float>(own.width), static_cast<float>(own.height)};
}

}  // namespace

PixelSize exact_size(float width, float height) {
  // For example, 23.5 becomes 24, while 0.2 rounds to 0 and is raised to 1.
  const auto side = [](float pixels) { return std::max(1, static_cast<int>(std::lround(pixels))); };
  return {side(width), side(height)};
}

std::string read_picture_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<PixelSize> declared_size(std::string_view svg) {
  const std::string_view tag = root_tag(svg);
  const auto width = attribute(tag, "width");
  const auto height = attribute(tag, "height");
  // Both sides must be readable; one alone is not used, and the viewBox decides instead.
  if (width && height) {
    const auto w = pixels(width->value);
    const auto h = pixels(height->value);
    if (w && h) return PixelSize{static_cast<int>(std::ceil(*w)), static_cast<int>(std::ceil(*h))};
  }
  if (const auto box = attribute(tag, "viewBox")) return view_box_size(box->value);
  return std::nullopt;
}

sdl::Surface rasterise_svg_exactly(std::string_view svg, PixelSize size) {
  // The whole picture is the band that starts at row 0 and has every row, so whole pictures and
  // bands are scaled by the same code.
  return rasterise_svg_band(svg, size, 0, size.height);
}

sdl::Surface rasterise_svg_band(std::string_view svg, PixelSize size, int first_row, int rows) {
  const std::string_view tag = root_tag(svg);
  const std::optional<PixelSize> own = declared_size(svg);
  // The height is checked because the units per row are found by dividing by it.
  if (tag.empty() || !own || size.height <= 0 || rows <= 0) return nullptr;
  const std::optional<ViewBox> whole = view_box(tag, *own);
  if (!whole) return nullptr;
  // The root re-declared at the size wanted, its drawing stretched over the
  // whole of it, and its viewBox cut down to the band's rows: the picture's
  // own coordinates stay those of its viewBox.
  const float units_per_row = whole->height / static_cast<float>(size.height);
  // With a viewBox of 0 0 24 24 and a size of 48 x 48, a row is 0.5 units high; 16 rows from row
  // 16 then give the viewBox 0 8 24 8.
  const ViewBox band{whole->x, whole->y + units_per_row * static_cast<float>(first_row),
                     whole->width, units_per_row * static_cast<float>(rows)};
  std::string root(tag);
  // The old attributes must go before the new ones are added, as XML does not allow an attribute
  // twice in one tag. Each is looked up afresh because an erasure shifts the positions after it.
  for (const std::string_view name : {"width", "height", "preserveAspectRatio", "viewBox"}) {
    if (const auto found = attribute(root, name))
      root.erase(found->begin, found->end - found->begin);
  }
  std::ostringstream added;
  // Enough digits for each float to be read back unchanged; the default of six could shift the
  // edges where bands meet.
  added.precision(std::numeric_limits<float>::max_digits10);
  added << " width=\"" << size.width << "\" height=\"" << rows
        << "\" preserveAspectRatio=\"none\" viewBox=\"" << band.x << ' ' << band.y << ' '
        << band.width << ' ' << band.height << '"';
  root.insert(kRootTag.size(), added.str());
  const std::size_t tag_at = static_cast<std::size_t>(tag.data() - svg.data());
  std::string sized;
  sized.reserve(svg.size() + root.size());
  sized.append(svg.substr(0, tag_at)).append(root).append(svg.substr(tag_at + tag.size()));
  // The root now declares the final size itself, so the empty size asks SDL_image for the
  // document's own size and no further fitting takes place.
  return rasterise(sized, {});
}

void paste_band(SDL_Surface* picture, SDL_Surface* band, int first_row) {
  const auto row_bytes = static_cast<std::size_t>(band->w) * picture->format->BytesPerPixel;
  // Rows past the picture's bottom are dropped: a band of 16 rows pasted at row 40 of a 48-row
  // picture copies 8. Each surface advances by its own pitch, since row padding may differ.
  for (int y = 0; y < band->h && first_row + y < picture->h; ++y) {
    std::memcpy(
        static_cast<Uint8*>(picture->pixels) +
            static_cast<std::ptrdiff_t>(first_row + y) * picture->pitch,
        static_cast<const Uint8*>(band->pixels) + static_cast<std::ptrdiff_t>(y) * band->pitch,
        row_bytes);
  }
}

sdl::Surface rasterise_svg_to_fit(std::string_view svg, PixelSize size) {
  return rasterise(svg, size);
}

bool fully_opaque(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  if (!SDL_ISPIXELFORMAT_ALPHA(format->format)) return true;
  // Only 32-bit pixels are read; any other layout counts as see-through.
  if (format->BytesPerPixel != 4 || format->Aloss != 0) return false;
  // No alpha loss means eight full bits, so an opaque pixel has 255 at the alpha shift and can be
  // compared without unpacking it.
  const Uint32 opaque_bits = Uint32{kOpaque} << format->Ashift;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  bool opaque = true;
  // The first see-through pixel ends both loops through the flag rather than a return, so that the
  // unlock below is still reached.
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                        static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & format->Amask) != opaque_bits) {
        opaque = false;
        break;
      }
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}

RasterPixels raster_pixels(sdl::Surface surface) {
  // Worked out before the surface is moved into the result; a null surface counts as not opaque.
  const bool opaque = surface && fully_opaque(surface.get());
  return {.surface = std::move(surface), .opaque = opaque};
}

RasterPixels exact_svg_pixels(std::string_view svg, PixelSize size) {
  return raster_pixels(rasterise_svg_exactly(svg, size));
}

}  // namespace platform
