#pragma once

#include "platform/math/vec.hpp"

namespace platform {

/// The main camera: orthographic, looking down -z at the origin, 7.2 world
/// units high (y from -3.6 to 3.6). Its aspect (width over height) is the
/// screen's unless a scene sets another; at 16:9, x runs from -6.4 to 6.4.
/// Screen positions are pixels of the game's view, origin top left, y down.
class Camera {
 public:
  static constexpr float kHalfHeight = 3.6f;
  static constexpr float kDefaultAspect = 16.0f / 9.0f;

  void set_screen_size(int width, int height);
  [[nodiscard]] int screen_width() const { return width_; }
  [[nodiscard]] int screen_height() const { return height_; }
  /// Overrides the aspect; the visible world width becomes 7.2 x aspect.
  void set_aspect(float aspect) { aspect_ = aspect; }
  [[nodiscard]] float aspect() const { return aspect_; }
  [[nodiscard]] float half_width() const { return kHalfHeight * aspect_; }
  /// Whether a world point lies inside the visible part of the world.
  [[nodiscard]] bool in_view(Vec2 world) const {
    return world.x > -half_width() && world.x < half_width() && world.y > -kHalfHeight &&
           world.y < kHalfHeight;
  }

  /// Screen point (pixels) at depth z from the camera plane to a world point.
  [[nodiscard]] Vec3 screen_to_world(Vec3 screen) const;
  [[nodiscard]] Vec3 world_to_screen(Vec3 world) const;
  /// Pixels per world unit vertically.
  [[nodiscard]] float pixels_per_unit() const;

 private:
  int width_ = 1280;
  int height_ = 720;
  float aspect_ = kDefaultAspect;
};

}  // namespace platform
