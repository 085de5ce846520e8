// Text measured with the font the renderer draws it with (SDL_ttf), for
// checking that texts fit their panels.
#include "platform/render/text_ink_box.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/camera.hpp"
#include "platform/render/sdl/font_lookup.hpp"
#include "platform/render/sdl/sdl_handles.hpp"
#include "platform/render/sprite.hpp"

namespace platform {
namespace {

/// The font library for one measurement; SDL_ttf counts its users.
class FontLibrary {
 public:
  FontLibrary() : ready_(TTF_Init() == 0) {}
  ~FontLibrary() {
    if (ready_) TTF_Quit();
  }
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  [[nodiscard]] bool ready() const { return ready_; }

 private:
  bool ready_;
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

/// One UTF-8 code point from `text` at `at`, which moves past it.
Uint32 next_code_point(const std::string& text, std::size_t& at) {
  constexpr unsigned kContinuationBits = 6;
  const auto lead = static_cast<unsigned char>(text[at++]);
  int extra = 0;
  Uint32 cp = lead;
  if (lead >= 0xf0) {
    extra = 3;
    cp = lead & 0x07u;
  } else if (lead >= 0xe0) {
    extra = 2;
    cp = lead & 0x0fu;
  } else if (lead >= 0xc0) {
    extra = 1;
    cp = lead & 0x1fu;
  }
  for (; extra > 0 && at < text.size(); --extra) {
    cp = (cp << kContinuationBits) | (static_cast<unsigned char>(text[at++]) & 0x3fu);
  }
  return cp;
}

/// The highest and lowest ink of a line above its baseline, in pixels.
struct Ink {
  int top = 0;
  int bottom = 0;
};

Ink ink_of(TTF_Font* font, const std::string& line) {
  Ink ink{TTF_FontAscent(font), TTF_FontAscent(font)};
  bool any = false;
  for (std::size_t at = 0; at < line.size();) {
    const Uint32 cp = next_code_point(line, at);
    int minx = 0;
    int maxx = 0;
    int miny = 0;
    int maxy = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
    if (maxy == miny) continue;  // a space
    ink.top = any ? std::max(ink.top, maxy) : maxy;
    ink.bottom = any ? std::min(ink.bottom, miny) : miny;
    any = true;
  }
  return ink;
}

}  // namespace

std::optional<TextBox> text_ink_box(const TextMesh& text, int view_height) {
  if (text.text.empty() || view_height <= 0) return std::nullopt;
  const float pixels_per_unit = static_cast<float>(view_height) / (2 * Camera::kHalfHeight);
  const int pixel_size = static_cast<int>(std::lround(text.size * pixels_per_unit));
  const auto file = find_font(font_candidates(text.bold));
  const FontLibrary library;
  if (!file || !library.ready() || pixel_size <= 0) return std::nullopt;
  const sdl::Font font(TTF_OpenFont(file->string().c_str(), pixel_size));
  if (!font) return std::nullopt;

  const std::vector<std::string> lines = lines_of(text.text);
  std::vector<int> widths;
  int block_width = 0;
  for (const std::string& line : lines) {
    int w = 0;
    int h = 0;
    if (!line.empty() && TTF_SizeUTF8(font.get(), line.c_str(), &w, &h) != 0) w = 0;
    widths.push_back(w);
    block_width = std::max(block_width, w);
  }
  const int skip = TTF_FontLineSkip(font.get());
  const int block_height = TTF_FontHeight(font.get()) + skip * (static_cast<int>(lines.size()) - 1);
  // The renderer puts the block's left, centre or right at the position, by
  // the alignment, and its middle at the position's height; lines align
  // within the block the same way.
  float share = 0.5f;
  if (text.align == TextMesh::Align::Left) share = 0;
  if (text.align == TextMesh::Align::Right) share = 1;
  std::optional<TextBox> box;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (widths[i] == 0) continue;
    const float left = -share * static_cast<float>(block_width) +
                       share * static_cast<float>(block_width - widths[i]);
    const Ink ink = ink_of(font.get(), lines[i]);
    const int baseline = static_cast<int>(i) * skip + TTF_FontAscent(font.get());
    // Screen pixels grow downwards from the block's top; the box grows upwards.
    const float top = static_cast<float>(block_height) / 2 - static_cast<float>(baseline - ink.top);
    const float bottom =
        static_cast<float>(block_height) / 2 - static_cast<float>(baseline - ink.bottom);
    const TextBox line{
        {left / pixels_per_unit, bottom / pixels_per_unit},
        {(left + static_cast<float>(widths[i])) / pixels_per_unit, top / pixels_per_unit}};
    if (!box) {
      box = line;
      continue;
    }
    box->min = {std::min(box->min.x, line.min.x), std::min(box->min.y, line.min.y)};
    box->max = {std::max(box->max.x, line.max.x), std::max(box->max.y, line.max.y)};
  }
  return box;
}

}  // namespace platform
