#include "platform/render/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Viewport letterbox(int width, int height, float aspect) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (!(aspect > 0)) return {0, 0, width, height};
  const float fw = static_cast<float>(width);
  const float fh = static_cast<float>(height);
  Viewport view{0, 0, width, height};
  if (fw / fh > aspect) {
    view.width = std::max(1, static_cast<int>(std::lround(fh * aspect)));
    view.x = (width - view.width) / 2;
  } else {
    view.height = std::max(1, static_cast<int>(std::lround(fw / aspect)));
    view.y = (height - view.height) / 2;
  }
  return view;
}

Vec2 window_to_view(Vec2 window, const Viewport& view, Vec2 pixel_ratio) {
  return {window.x * pixel_ratio.x - static_cast<float>(view.x),
          window.y * pixel_ratio.y - static_cast<float>(view.y)};
}

}  // namespace platform
