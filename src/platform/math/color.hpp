#pragma once

namespace platform {

/// A sprite or text colour, each channel from 0 to 1. Alpha may go below 0
/// when a game fades something in fixed steps; drawing clamps it.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend bool operator==(const Color&, const Color&) = default;

  static constexpr Color white(float alpha = 1) { return {1, 1, 1, alpha}; }
  static constexpr Color black(float alpha = 1) { return {0, 0, 0, alpha}; }
};

}  // namespace platform
