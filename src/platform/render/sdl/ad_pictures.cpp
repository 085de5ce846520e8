#include "platform/render/sdl/ad_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/ads/ad_card_layout.hpp"
#include "platform/locale/texts.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/sdl/rounded_fill.hpp"
#include "platform/render/sdl/text_cache.hpp"

namespace platform {
namespace {

constexpr Uint8 kDimAlpha = 150;
constexpr SDL_Color kCard{0xff, 0xf6, 0xe0, SDL_ALPHA_OPAQUE};
constexpr SDL_Color kCardBorder{0xf4, 0xa3, 0x40, SDL_ALPHA_OPAQUE};
constexpr SDL_Color kCardSky{0x8f, 0xd3, 0xf4, SDL_ALPHA_OPAQUE};
constexpr SDL_Color kBannerFill{0xff, 0xff, 0xff, SDL_ALPHA_OPAQUE};
constexpr SDL_Color kBannerEdge{0xc8, 0xc8, 0xc8, SDL_ALPHA_OPAQUE};
constexpr Color kBadge{1.0f, 0.83f, 0.3f, 1};
constexpr Color kTrack{0.93f, 0.87f, 0.74f, 1};
constexpr Color kTimeLeft{0.49f, 0.79f, 0.35f, 1};
constexpr std::uint32_t kInk = 0x3d2f36;

constexpr Color kLink{1, 1, 1, 1};
// The card's border and sky band as shares of its height, and its rows: where
// each sits (share of the card's height, from the top) and how tall its
// letters are (share of the card's height). The card itself and its link lie
// where ad_card_layout.hpp puts them, where taps are tested.
constexpr float kBorderShare = 0.025f;
constexpr float kSkyShare = 0.22f;
constexpr float kBadgeRow = 0.11f;
constexpr float kBadgeText = 0.11f;
constexpr float kMessageRow = 0.34f;
constexpr float kMessageText = 0.085f;
constexpr float kCountLabelRow = 0.48f;
constexpr float kCountRow = 0.64f;
constexpr float kCountText = 0.16f;
constexpr float kBarRow = 0.82f;
constexpr float kBarHeight = 0.06f;
constexpr float kBarWidthShare = 0.7f;  ///< of the card's width
/// The badge is this much wider and taller than its word.
constexpr float kBadgePadX = 1.8f;
/// Room left and right of a longer word ("Werbung") inside the badge, in word heights.
constexpr float kBadgeWordMargin = 0.5f;
constexpr float kBadgePadY = 1.2f;
constexpr float kLinkText = 0.45f;  ///< of the link's height

/// A smart banner on a phone held sideways: 50 dp of a screen about 411 dp high.
constexpr float kBannerHeightShare = 50.0f / 411.0f;
constexpr float kBannerTextShare = 0.42f;  ///< of the banner's height
constexpr float kBannerBadgeInset = 0.6f;  ///< the badge's centre from the left, in banner heights
constexpr int kBannerEdgePixels = 2;

void fill(SDL_Renderer* renderer, SDL_Color c, const SDL_Rect& r) {
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer, &r);
}

/// A bar with round ends, `shown` of it from the left, centred at (x, y).
void pill(SDL_Renderer* renderer, float x, float y, float width, float height, Color color,
          float shown = 1) {
  DrawItem item;
  item.kind = DrawItem::Kind::PlainFill;
  item.anchor = {x - width / 2, y};
  item.width = width;
  item.height = height;
  item.pivot = {0, 0.5f};
  item.shown = shown;
  item.color = color;
  fill_rounded_bar(renderer, item);
}

/// A line of text centred at (x, y); its width, 0 when nothing could be drawn.
int text(SDL_Renderer* renderer, TextCache& texts, const std::string& s, float x, float y,
         float pixels) {
  const int size = std::max(1, static_cast<int>(std::lround(pixels)));
  const TextCache::Line line = texts.get(s, size, kInk, true, TextCache::Align::Center);
  if (line.texture == nullptr) return 0;
  SDL_SetTextureAlphaMod(line.texture, SDL_ALPHA_OPAQUE);
  const SDL_Rect at{static_cast<int>(std::lround(x - static_cast<float>(line.width) / 2)),
                    static_cast<int>(std::lround(y - static_cast<float>(line.height) / 2)),
                    line.width, line.height};
  SDL_RenderCopy(renderer, line.texture, nullptr, &at);
  return line.width;
}

/// The width of the badge around `word`, `pixels` tall: the short "Ad"
/// badge, or wider where the word is longer.
float badge_width(TextCache& texts, const std::string& word, float pixels) {
  const int size = std::max(1, static_cast<int>(std::lround(pixels)));
  const TextCache::Line line = texts.get(word, size, kInk, true, TextCache::Align::Center);
  return std::max(pixels * kBadgePadX,
                  static_cast<float>(line.width) + 2 * pixels * kBadgeWordMargin);
}

/// The yellow "Ad" badge centred at (x, y), its word `pixels` tall.
void ad_badge(SDL_Renderer* renderer, TextCache& texts, const std::string& word, float x, float y,
              float pixels) {
  pill(renderer, x, y, badge_width(texts, word, pixels), pixels * kBadgePadY, kBadge);
  text(renderer, texts, word, x, y, pixels);
}

}  // namespace

AdWords ad_words(const Texts& texts) {
  return {.badge = texts.text("ad.badge"),
          .pause = texts.text("ad.pause"),
          .reward = texts.text("ad.reward"),
          .back_in = texts.text("ad.back_in"),
          .banner = texts.text("ad.banner"),
          .link = texts.text("ad.learn_more")};
}

void draw_ad_cover(SDL_Renderer* renderer, TextCache& texts, const AdWords& words,
                   const AdCover& cover) {
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer, &view);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, kDimAlpha);
  SDL_RenderFillRect(renderer, nullptr);

  const auto view_w = static_cast<float>(view.w);
  const auto view_h = static_cast<float>(view.h);
  const float w = view_w * kAdCard.width;
  const float h = view_h * kAdCard.height;
  const float left = view_w * kAdCard.left;
  const float top = view_h * kAdCard.top;
  const int border = std::max(1, static_cast<int>(std::lround(h * kBorderShare)));
  const SDL_Rect card{static_cast<int>(left), static_cast<int>(top), static_cast<int>(w),
                      static_cast<int>(h)};
  fill(renderer, kCardBorder,
       {card.x - border, card.y - border, card.w + 2 * border, card.h + 2 * border});
  fill(renderer, kCard, card);
  fill(renderer, kCardSky, {card.x, card.y, card.w, static_cast<int>(h * kSkyShare)});

  const float centre = left + w / 2;
  ad_badge(renderer, texts, words.badge, centre, top + h * kBadgeRow, h * kBadgeText);
  const std::string& message = cover.kind == "rewarded" ? words.reward : words.pause;
  text(renderer, texts, message, centre, top + h * kMessageRow, h * kMessageText);
  const int seconds = static_cast<int>(std::ceil(std::max(0.0, cover.seconds_left)));
  text(renderer, texts, words.back_in, centre, top + h * kCountLabelRow, h * kMessageText);
  text(renderer, texts, std::to_string(seconds), centre, top + h * kCountRow, h * kCountText);
  const double total = std::max(cover.seconds_total, cover.seconds_left);
  const auto left_share = total > 0 ? static_cast<float>(cover.seconds_left / total) : 0.0f;
  pill(renderer, centre, top + h * kBarRow, w * kBarWidthShare, h * kBarHeight, kTrack);
  pill(renderer, centre, top + h * kBarRow, w * kBarWidthShare, h * kBarHeight, kTimeLeft,
       std::clamp(left_share, 0.0f, 1.0f));
  // The card's way out, as ads have one: the advertiser's page.
  const float link_h = view_h * kAdCardLink.height;
  pill(renderer, view_w * (kAdCardLink.left + kAdCardLink.width / 2),
       view_h * kAdCardLink.top + link_h / 2, view_w * kAdCardLink.width, link_h, kLink);
  text(renderer, texts, words.link, view_w * (kAdCardLink.left + kAdCardLink.width / 2),
       view_h * kAdCardLink.top + link_h / 2, link_h * kLinkText);
}

void draw_ad_banner(SDL_Renderer* renderer, TextCache& texts, const AdWords& words,
                    const AdBannerShown& banner) {
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer, &view);
  const auto height = static_cast<float>(view.h) * kBannerHeightShare;
  const int h = std::max(1, static_cast<int>(std::lround(height)));
  const int y = banner.position == AdPosition::Top ? 0 : view.h - h;
  fill(renderer, kBannerFill, {0, y, view.w, h});
  const int edge_y = banner.position == AdPosition::Top ? y + h - kBannerEdgePixels : y;
  fill(renderer, kBannerEdge, {0, edge_y, view.w, kBannerEdgePixels});
  const float middle = static_cast<float>(y) + height / 2;
  const float badge_pixels = height * kBannerTextShare;
  const float badge_left = height * kBannerBadgeInset * kBadgePadX - badge_pixels * kBadgePadX / 2;
  ad_badge(renderer, texts, words.badge,
           badge_left + badge_width(texts, words.badge, badge_pixels) / 2, middle, badge_pixels);
  text(renderer, texts, words.banner, static_cast<float>(view.w) / 2, middle,
       height * kBannerTextShare);
}

}  // namespace platform
