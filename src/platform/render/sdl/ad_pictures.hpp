#pragma once

// Platform-internal: uses SDL types.

#include "platform/ads/ad_service.hpp"
#include "platform/render/sdl/sdl_handles.hpp"

namespace platform {

class TextCache;

/// How the simulated ad network's ads look, drawn over the frame where a real
/// network would put its own. A full-screen ad dims the game under a friendly
/// card marked "Ad" with a countdown to its close, in words and as a bar.
void draw_ad_cover(SDL_Renderer* renderer, TextCache& texts, const AdCover& cover);
/// A banner is a strip across the top (or bottom) edge of the view, of a
/// phone banner's height, marked "Ad".
void draw_ad_banner(SDL_Renderer* renderer, TextCache& texts, const AdBannerShown& banner);

}  // namespace platform
