/*
 * Turns text into SDL textures and keeps them in a map, so a line shown again costs one lookup.
 * The constructor finds both font files and starts SDL_ttf; if either step fails, get returns
 * empty lines. On a miss, get asks font for the face at the right size, renders a surface and
 * uploads it. Lookups stamp their entry with the frame counter, which end_frame advances before it
 * drops stale entries. The cache owns the textures it hands out, so a returned Line must not
 * outlive its entry.
 */
#include "platform/render/sdl/text_cache.hpp"

#include <algorithm>

#include "platform/base/log.hpp"
#include "platform/render/sdl/font_lookup.hpp"

namespace platform {
namespace {

/// Frames an unused text or font size stays cached (a few seconds).
constexpr std::uint64_t kIdleFrames = 300;
/// Font sizes are kept within what looks like text at all and fits a texture.
constexpr int kSmallestPixelSize = 4;
constexpr int kLargestPixelSize = 512;
/// Wrap only at the line breaks of the text itself.
constexpr Uint32 kWrapAtNewlinesOnly = 0;

int wrapped_align(TextCache::Align align) {
  switch (align) {
    case TextCache::Align::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextCache::Align::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextCache::Align::Center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

SDL_Color to_sdl_color(std::uint32_t rgb) {
  // For example, 0xFF8000 gives red 255, green 128 and blue 0.
  constexpr std::uint32_t kByte = 0xff;
  return {static_cast<Uint8>((rgb >> 16) & kByte), static_cast<Uint8>((rgb >> 8) & kByte),
          static_cast<Uint8>(rgb & kByte), SDL_ALPHA_OPAQUE};
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {
  bold_file_ = find_font(font_candidates(true));
  regular_file_ = find_font(font_candidates(false));
  if (!bold_file_ || !regular_file_) {
    std::string looked;
    for (const auto& path : font_candidates(true)) looked.append(" ").append(path.string());
    log_.error("Renderer: no font found (looked for" + looked +
               "; install fonts-dejavu-core); text is not drawn");
    return;
  }
  if (TTF_Init() != 0) {
    log_.error(std::string("Renderer: the font library does not start (") + TTF_GetError() +
               "); text is not drawn");
    return;
  }
  ttf_ready_ = true;
}

TextCache::~TextCache() {
  // Fonts must close while SDL_ttf still runs; left to the members' own destructors, they would
  // close after TTF_Quit.
  entries_.clear();
  bold_font_.font.reset();
  regular_font_.font.reset();
  if (ttf_ready_) TTF_Quit();
}

// Needs ttf_ready_, which is set only when both files were found, because it dereferences their
// paths. A failed open is remembered per face and not repeated; a failed resize leaves the
// recorded size alone, so the next call tries again.
TTF_Font* TextCache::font(int pixel_size, bool bold) {
  FontEntry& face = bold ? bold_font_ : regular_font_;
  const std::filesystem::path& file = bold ? *bold_file_ : *regular_file_;
  if (!face.font) {
    if (face.failed) return nullptr;
    face.font.reset(TTF_OpenFont(file.string().c_str(), pixel_size));
    if (!face.font) {
      log_.error("Renderer: cannot open " + file.string() + ": " + TTF_GetError());
      face.failed = true;
      return nullptr;
    }
    face.pixel_size = pixel_size;
  }
  // Lines are cached as textures, so a face changes size only to draw a new one.
  if (face.pixel_size != pixel_size) {
    if (TTF_SetFontSize(face.font.get(), pixel_size) != 0) {
      log_.error("Renderer: cannot size " + file.string() + " at " + std::to_string(pixel_size) +
                 " px: " + TTF_GetError());
      return nullptr;
    }
    face.pixel_size = pixel_size;
  }
  return face.font.get();
}

TextCache::Line TextCache::get(std::string_view text, int pixel_size, std::uint32_t rgb, bool bold,
                               Align align) {
  if (!ttf_ready_ || text.empty() || pixel_size < kSmallestPixelSize) return {};
  // Clamped before the lookup, so requests for 600 and 900 pixels share one entry at 512.
  pixel_size = std::min(pixel_size, kLargestPixelSize);
  auto slot = entries_.find(KeyView{text, pixel_size, rgb, bold, align});
  const bool fresh = slot == entries_.end();
  if (fresh)
    slot = entries_.emplace(Key{std::string(text), pixel_size, rgb, bold, align}, Entry{}).first;
  Entry& entry = slot->second;
  entry.last_used = frame_;
  if (fresh) {
    TTF_Font* face = font(pixel_size, bold);
    // The empty entry stays in the map, so while the line is in use, later calls return it without
    // rendering or logging again.
    if (face == nullptr) return {};
    TTF_SetFontWrappedAlign(face, wrapped_align(align));
    // Renders from the key's own string, since a string_view need not end in a null character.
    sdl::Surface surface(TTF_RenderUTF8_Blended_Wrapped(face, slot->first.text.c_str(),
                                                        to_sdl_color(rgb), kWrapAtNewlinesOnly));
    if (!surface) {
      log_.error("Renderer: cannot draw the text \"" + std::string(text) + "\": " + TTF_GetError());
      return {};
    }
    entry.width = surface->w;
    entry.height = surface->h;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    }
  }
  return {entry.texture.get(), entry.width, entry.height};
}

void TextCache::end_frame() {
  ++frame_;
  // A line last used in frame 10 survives until the counter reaches 311, when 311 - 10 exceeds
  // 300.
  const auto idle = [this](std::uint64_t last_used) { return frame_ - last_used > kIdleFrames; };
  std::erase_if(entries_, [&](const auto& e) { return idle(e.second.last_used); });
}

}  // namespace platform
