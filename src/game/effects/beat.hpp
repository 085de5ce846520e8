#pragma once

#include <cmath>
#include <numbers>

namespace game {

/// A smooth beat that the gentle pulses and bobs of the game's cues follow:
/// from 0 up to 1 and back once every `period` seconds of `time`.
[[nodiscard]] inline float beat(double time, double period) {
  return static_cast<float>(0.5 + 0.5 * std::sin(time / period * 2 * std::numbers::pi));
}

}  // namespace game
