#include "platform/render/sdl/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/ad_card_layout.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/base/log.hpp"
#include "platform/core/scene_tree.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/sdl/ad_pictures.hpp"
#include "platform/render/sdl/image_cache.hpp"
#include "platform/render/sdl/picture_prefetch.hpp"
#include "platform/render/sdl/raster_size.hpp"
#include "platform/render/sdl/rounded_fill.hpp"
#include "platform/render/sdl/text_cache.hpp"
#include "platform/time/game_time.hpp"

namespace platform {
namespace {

/// What shows where no picture covers the view: the sky of the game's palette.
constexpr SDL_Color kBackdrop{0x8f, 0xd3, 0xf4, SDL_ALPHA_OPAQUE};
constexpr float kChannelMax = 255.0f;

Uint8 channel(float unit) {
  return static_cast<Uint8>(std::lround(unit * kChannelMax));
}

std::uint32_t packed_rgb(const Color& c) {
  return (std::uint32_t{channel(c.r)} << 16) | (std::uint32_t{channel(c.g)} << 8) |
         std::uint32_t{channel(c.b)};
}

TextCache::Align text_align(TextMesh::Align align) {
  switch (align) {
    case TextMesh::Align::Left:
      return TextCache::Align::Left;
    case TextMesh::Align::Right:
      return TextCache::Align::Right;
    case TextMesh::Align::Center:
      break;
  }
  return TextCache::Align::Center;
}

/// Pixels by which a place may fall short of a whole pixel and still be it.
constexpr float kPlacementSlack = 1.0f / 1024;

SDL_RendererFlip flip_of(const DrawItem& item) {
  int flip = SDL_FLIP_NONE;
  if (item.flip_h) flip |= SDL_FLIP_HORIZONTAL;
  if (item.flip_v) flip |= SDL_FLIP_VERTICAL;
  return static_cast<SDL_RendererFlip>(flip);
}

/// Copies the texture (`size` pixels) onto the item's rectangle: its shown
/// part, turned about the pivot. Where the rectangle is the texture's own
/// size, unturned and unmirrored, the copy is a plain one, which needs no
/// scaling.
void copy_texture(SDL_Renderer* renderer, SDL_Texture* texture, PixelSize size,
                  const DrawItem& item) {
  SDL_Rect source{0, 0, size.width, size.height};
  if (item.shown < 1) {
    source.w =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(size.width) * item.shown)));
    // Mirrored, the left of the rectangle shows the right of the picture.
    if (item.flip_h) source.x = size.width - source.w;
  }
  const SDL_FPoint centre{item.pivot.x * item.width, item.pivot.y * item.height};
  const SDL_FRect target{item.anchor.x - centre.x, item.anchor.y - centre.y,
                         item.width * item.shown, item.height};
  const bool plain = item.angle == 0 && !item.flip_h && !item.flip_v &&
                     std::lround(target.w) == source.w && std::lround(target.h) == source.h;
  if (plain) {
    // Whole pixels as SDL's own renderers place a rectangle: cut down, not
    // rounded; a place a float's error short of a whole pixel (3.6 units at
    // 160 pixels a unit) is that pixel, and a place left of or above the
    // screen is cut down too, so that a picture lands on the same pixel
    // whichever screen size puts it there.
    const auto whole = [](float at) { return static_cast<int>(std::floor(at + kPlacementSlack)); };
    const SDL_Rect at{whole(target.x), whole(target.y), source.w, source.h};
    SDL_RenderCopy(renderer, texture, &source, &at);
    return;
  }
  SDL_RenderCopyExF(renderer, texture, &source, &target, item.angle, &centre, flip_of(item));
}

}  // namespace

Renderer::Renderer(SceneTree& tree, SDL_Renderer* renderer) : Renderer(tree, renderer, nullptr) {}

Renderer::Renderer(SceneTree& tree, SDL_Renderer* renderer,
                   std::unique_ptr<PicturePrefetch> prefetch)
    : tree_(tree),
      renderer_(renderer),
      images_(std::make_unique<ImageCache>(renderer, tree.content_dir(), tree.services().log,
                                           std::move(prefetch))),
      texts_(std::make_unique<TextCache>(renderer, tree.services().log)) {}

Renderer::~Renderer() = default;

void Renderer::fill_backdrop() {
  SDL_SetRenderDrawColor(renderer_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // A view that fills the whole target is cleared: a GL renderer clears
  // without running (and first compiling) a shader, as a fill would.
  if (view.x == 0 && view.y == 0 && view.w == width && view.h == height) {
    SDL_RenderClear(renderer_);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, nullptr);
}

void Renderer::draw() {
  fill_backdrop();
  drawn_ = 0;
  sizes_.begin_frame(tree_.services().time.frame);
  build_draw_list(tree_, items_);
  for (DrawItem& item : items_) {
    switch (item.kind) {
      case DrawItem::Kind::Image: {
        const PixelSize shown = exact_size(item.width, item.height);
        const bool exact =
            !item.size_animated && sizes_.settled(item.sequence, shown.width, shown.height);
        const bool shared = item.picture_width > 0;
        const ImageCache::Picture picture =
            images_->picture(item.image, shared ? item.picture_width : item.width,
                             shared ? item.picture_height : item.height, exact);
        if (picture.texture == nullptr) continue;
        const Uint8 alpha = channel(item.color.a);
        SDL_SetTextureColorMod(picture.texture, channel(item.color.r), channel(item.color.g),
                               channel(item.color.b));
        SDL_SetTextureAlphaMod(picture.texture, alpha);
        // An opaque picture drawn opaque covers what is below: no blending.
        const bool covers = picture.opaque && alpha == SDL_ALPHA_OPAQUE;
        SDL_SetTextureBlendMode(picture.texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        copy_texture(renderer_, picture.texture, picture.size, item);
        break;
      }
      case DrawItem::Kind::Text: {
        // A text whose size is changing (a score that pops) is drawn from a
        // line made at a quantised size, scaled, as pictures are, so that a
        // pop does not make a line every frame; once its size holds, at its size.
        const int wanted = static_cast<int>(std::lround(item.font_pixels));
        const int made =
            sizes_.settled(item.sequence, wanted, wanted) ? wanted : raster_size(item.font_pixels);
        const TextCache::Line line =
            texts_->get(item.text, made, packed_rgb(item.color), item.bold, text_align(item.align));
        if (line.texture == nullptr) continue;
        const float scale = static_cast<float>(wanted) / static_cast<float>(made);
        item.width = static_cast<float>(line.width) * scale * item.text_stretch_x;
        item.height = static_cast<float>(line.height) * scale;
        SDL_SetTextureAlphaMod(line.texture, channel(item.color.a));
        copy_texture(renderer_, line.texture, {line.width, line.height}, item);
        break;
      }
      case DrawItem::Kind::PlainFill:
        fill_rounded_bar(renderer_, item);
        break;
    }
    ++drawn_;
  }
  if (const std::optional<AdBannerShown> banner = tree_.services().ads.banner_shown()) {
    draw_ad_banner(renderer_, *texts_, ad_words(tree_.services().texts), *banner);
  }
  if (const std::optional<AdCover> cover = tree_.services().ads.cover()) {
    draw_ad_cover(renderer_, *texts_, ad_words(tree_.services().texts), *cover);
  }
  texts_->end_frame();
  images_->end_frame();
}

}  // namespace platform
