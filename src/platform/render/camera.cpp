/*
 * Converts between pixels and world units through fractions of the view measured from its top
 * left, flipping y and passing z through unchanged.
 */
#include "platform/render/camera.hpp"

namespace platform {

void Camera::set_screen_size(int width, int height) {
  // Kept at 1 or more because screen_to_world divides by both sizes.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
}

Vec3 Camera::screen_to_world(Vec3 screen) const {
  const float u = screen.x / static_cast<float>(width_);
  const float v = screen.y / static_cast<float>(height_);
  // At 1280 by 720 and 16:9, pixel (1280, 0) gives u = 1, v = 0 and world (6.4, 3.6).
  return {(u - 0.5f) * 2.0f * half_width(), (0.5f - v) * 2.0f * kHalfHeight, screen.z};
}

Vec3 Camera::world_to_screen(Vec3 world) const {
  const float u = world.x / (2.0f * half_width()) + 0.5f;
  const float v = 0.5f - world.y / (2.0f * kHalfHeight);
  return {u * static_cast<float>(width_), v * static_cast<float>(height_), world.z};
}

float Camera::pixels_per_unit() const {
  return static_cast<float>(height_) / (2.0f * kHalfHeight);
}

}  // namespace platform
