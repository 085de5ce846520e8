#pragma once

#include "platform/math/vec.hpp"

namespace platform {

/// The main camera: orthographic, looking down -z at the origin, drawing the
/// world on the whole screen at one scale in both directions.
///
/// A scene lays itself out in a region centred on the origin, 7.2 world units
/// high and 7.2 x aspect wide (16:9 unless the scene sets another aspect: x
/// from -6.4 to 6.4, y from -3.6 to 3.6). The camera's scale is the largest at
/// which that whole region fits the screen; a screen of another shape shows
/// more of the world beside it or above and below it, never a stretched
/// picture. Screen positions are pixels of the screen, origin top left, y down.
class Camera {
 public:
  /// Pixels along each edge of the screen that something of the device covers
  /// (a notch, rounded corners, a home bar); controls keep out of them.
  struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  static constexpr float kHalfHeight = 3.6f;
  static constexpr float kDefaultAspect = 16.0f / 9.0f;

  void set_screen_size(int width, int height);
  [[nodiscard]] int screen_width() const { return width_; }
  [[nodiscard]] int screen_height() const { return height_; }
  /// The shape of the region the scene needs to be seen whole: 7.2 x aspect
  /// world units wide. It changes the scale, never the picture's proportions.
  void set_aspect(float aspect);
  [[nodiscard]] float aspect() const { return aspect_; }
  /// Half the width of the region the scene is laid out in.
  [[nodiscard]] float layout_half_width() const { return kHalfHeight * aspect_; }
  /// Half the width and height of the world the whole screen shows; at least
  /// the layout region's.
  [[nodiscard]] float half_width() const;
  [[nodiscard]] float half_height() const;
  /// Whether a world point lies on the screen.
  [[nodiscard]] bool in_view(Vec2 world) const {
    return world.x > -half_width() && world.x < half_width() && world.y > -half_height() &&
           world.y < half_height();
  }

  void set_safe_insets(Insets insets) { insets_ = insets; }
  [[nodiscard]] Insets safe_insets() const { return insets_; }
  /// The corners of the part of the screen no inset covers, in world units.
  [[nodiscard]] Vec2 safe_top_right() const;
  [[nodiscard]] Vec2 safe_bottom_left() const;

  /// Screen point (pixels) at depth z from the camera plane to a world point.
  [[nodiscard]] Vec3 screen_to_world(Vec3 screen) const;
  [[nodiscard]] Vec3 world_to_screen(Vec3 world) const;
  /// Pixels per world unit, the same across and up.
  [[nodiscard]] float pixels_per_unit() const;

 private:
  int width_ = 1280;
  int height_ = 720;
  float aspect_ = kDefaultAspect;
  Insets insets_;
};

}  // namespace platform
