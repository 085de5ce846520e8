#include "platform/render/camera.hpp"

#include <algorithm>

namespace platform {

void Camera::set_screen_size(int width, int height) {
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
}

void Camera::set_aspect(float aspect) {
  aspect_ = aspect > 0 ? aspect : kDefaultAspect;
}

float Camera::pixels_per_unit() const {
  return std::min(static_cast<float>(width_) / (2.0f * layout_half_width()),
                  static_cast<float>(height_) / (2.0f * kHalfHeight));
}

float Camera::half_width() const {
  return static_cast<float>(width_) / (2.0f * pixels_per_unit());
}

float Camera::half_height() const {
  return static_cast<float>(height_) / (2.0f * pixels_per_unit());
}

Vec2 Camera::safe_top_right() const {
  const Vec3 corner = screen_to_world({static_cast<float>(width_) - insets_.right, insets_.top, 0});
  return {corner.x, corner.y};
}

Vec2 Camera::safe_bottom_left() const {
  const Vec3 corner =
      screen_to_world({insets_.left, static_cast<float>(height_) - insets_.bottom, 0});
  return {corner.x, corner.y};
}

Vec3 Camera::screen_to_world(Vec3 screen) const {
  const float ppu = pixels_per_unit();
  return {(screen.x - static_cast<float>(width_) / 2) / ppu,
          (static_cast<float>(height_) / 2 - screen.y) / ppu, screen.z};
}

Vec3 Camera::world_to_screen(Vec3 world) const {
  const float ppu = pixels_per_unit();
  return {static_cast<float>(width_) / 2 + world.x * ppu,
          static_cast<float>(height_) / 2 - world.y * ppu, world.z};
}

}  // namespace platform
