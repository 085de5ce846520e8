/*
 * Builds unit quaternions from angles and turns vectors with them. In a product the right factor
 * acts first, so from_euler_degrees lists y, x, z to apply z first.
 */
#include "platform/math/quat.hpp"

#include <numbers>

namespace platform {

namespace {
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

Quat axis_angle(float ax, float ay, float az, float degrees) {
  // Half the angle, since rotate applies q twice: 90 degrees about z gives w = z = 0.707.
  const float half = degrees * kDegreesToRadians * 0.5f;
  const float s = std::sin(half);
  return {std::cos(half), ax * s, ay * s, az * s};
}
}  // namespace

Quat Quat::from_euler_degrees(Vec3 degrees) {
  return axis_angle(0, 1, 0, degrees.y) * axis_angle(1, 0, 0, degrees.x) *
         axis_angle(0, 0, 1, degrees.z);
}

Quat operator*(const Quat& a, const Quat& b) {
  return {
      a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
      a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Vec3 Quat::rotate(Vec3 v) const {
  // v' = q v q*, expanded.
  const Vec3 u{x, y, z};
  const auto cross = [](Vec3 a, Vec3 b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  // This shortened form holds only for a quaternion of length 1.
  const Vec3 t = cross(u, v) * 2.0f;
  return v + t * w + cross(u, t);
}

}  // namespace platform
