/*
 * Scales each axis separately: (100, 50) at ratio (2, 2) gives (200, 100).
 */
#include "platform/render/letterbox.hpp"

namespace platform {

Vec2 window_to_output(Vec2 window, Vec2 pixel_ratio) {
  return {window.x * pixel_ratio.x, window.y * pixel_ratio.y};
}

}  // namespace platform
