#pragma once

#include <cmath>

namespace platform {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(const Vec3&, const Vec3&) = default;
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }

  /// Component-wise product (used for scale).
  [[nodiscard]] Vec3 scaled(Vec3 s) const { return {x * s.x, y * s.y, z * s.z}; }
  /// Component-wise quotient; a zero scale component leaves the value as it is.
  [[nodiscard]] Vec3 unscaled(Vec3 s) const {
    return {s.x != 0 ? x / s.x : x, s.y != 0 ? y / s.y : y, s.z != 0 ? z / s.z : z};
  }
  [[nodiscard]] float length() const { return std::sqrt(x * x + y * y + z * z); }
};

}  // namespace platform
