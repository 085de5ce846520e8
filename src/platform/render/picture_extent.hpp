#pragma once

#include <limits>

#include "platform/math/vec.hpp"

namespace platform {

class GameObject;

/// The world rectangle that the pictures of an object and its active
/// descendants cover, as they are drawn (size, scale, pivot and mirroring).
struct PictureExtent {
  Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  /// No picture at all: an empty object, or one whose object is inactive.
  [[nodiscard]] bool empty() const { return low.x > high.x; }
};

[[nodiscard]] PictureExtent picture_extent(const GameObject& object);

}  // namespace platform
