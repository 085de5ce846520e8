#pragma once

#include "platform/math/vec.hpp"

namespace platform {

/// A rotation. Built from angles in degrees about x, y and z, applied in the
/// order z, then x, then y, the usual convention of 2D-first game engines.
struct Quat {
  float w = 1;
  float x = 0;
  float y = 0;
  float z = 0;

  static Quat from_euler_degrees(Vec3 degrees);
  friend Quat operator*(const Quat& a, const Quat& b);
  [[nodiscard]] Vec3 rotate(Vec3 v) const;
  [[nodiscard]] Quat inverse() const { return {w, -x, -y, -z}; }
};

}  // namespace platform
