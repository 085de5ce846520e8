#include "platform/render/camera.hpp"

#include <algorithm>

namespace platform {
namespace {

// The mapping is worked out in double precision: a picture's place on two
// screens of different sizes at one scale then differs by whole pixels only,
// never by a float's error across a pixel's edge.
double scale_of(int width, int height, float layout_half_width) {
  const double across = static_cast<double>(width) / (2.0 * layout_half_width);
  const double up = static_cast<double>(height) / (2.0 * Camera::kHalfHeight);
  return std::min(across, up);
}

}  // namespace

void Camera::set_screen_size(int width, int height) {
  // Kept at 1 or more because screen_to_world divides by both sizes.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
}

void Camera::set_aspect(float aspect) {
  aspect_ = aspect > 0 ? aspect : kDefaultAspect;
}

float Camera::pixels_per_unit() const {
  return static_cast<float>(scale_of(width_, height_, layout_half_width()));
}

float Camera::half_width() const {
  return static_cast<float>(width_ / (2.0 * scale_of(width_, height_, layout_half_width())));
}

float Camera::half_height() const {
  return static_cast<float>(height_ / (2.0 * scale_of(width_, height_, layout_half_width())));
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
  const double ppu = scale_of(width_, height_, layout_half_width());
  return {static_cast<float>((screen.x - width_ / 2.0) / ppu),
          static_cast<float>((height_ / 2.0 - screen.y) / ppu), screen.z};
}

Vec3 Camera::world_to_screen(Vec3 world) const {
  const double ppu = scale_of(width_, height_, layout_half_width());
  return {static_cast<float>(width_ / 2.0 + world.x * ppu),
          static_cast<float>(height_ / 2.0 - world.y * ppu), world.z};
}

}  // namespace platform
