#pragma once

// Platform-internal: uses SDL types.

#include <string>

#include "platform/ads/ad_service.hpp"
#include "platform/render/sdl/sdl_handles.hpp"

namespace platform {

class TextCache;
class Texts;

/// The words on the simulated ads, in the language the player reads.
struct AdWords {
  std::string badge;    ///< "Ad"
  std::string pause;    ///< a break between the selection and a level
  std::string reward;   ///< a rewarded ad
  std::string back_in;  ///< above the countdown
  std::string banner;   ///< the banner's stand-in advert
  std::string link;     ///< the full-screen ad's "Learn more"
};
[[nodiscard]] AdWords ad_words(const Texts& texts);

/// How the simulated ad network's ads look, drawn over the frame where a real
/// network would put its own. A full-screen ad dims the game under a friendly
/// card marked "Ad" with a countdown to its close, in words and as a bar.
void draw_ad_cover(SDL_Renderer* renderer, TextCache& texts, const AdWords& words,
                   const AdCover& cover);
/// A banner is a strip across the top (or bottom) edge of the view, of a
/// phone banner's height, marked "Ad".
void draw_ad_banner(SDL_Renderer* renderer, TextCache& texts, const AdWords& words,
                    const AdBannerShown& banner);

}  // namespace platform
