#pragma once

namespace platform {

/// How far short of a moment a clock may read and still count as there. Game
/// time adds up one step per frame, and many durations arrive as floats (0.2f
/// is 0.2000000030 s), so both sides carry rounding. Ten microseconds is far
/// above that rounding (a float minute is off by 4 µs at most) and far below
/// one frame (a millisecond at the fastest step), so rounding never costs a
/// frame and a frame is never taken early.
inline constexpr double kMomentTolerance = 1e-5;

/// Whether a clock reading `now` has reached `moment`: waits, delays and
/// scripted events end in the first frame for which this holds.
[[nodiscard]] constexpr bool time_reached(double now, double moment) {
  return now + kMomentTolerance >= moment;
}

}  // namespace platform
