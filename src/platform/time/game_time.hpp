#pragma once

#include <cstdint>

namespace platform {

/// The clocks a frame sees. Game time is what behaviours, routines and tweens
/// run on; it stands still while a full-screen ad covers the game. Real time
/// is wall-clock time on a desktop and, headless, advances with the fixed
/// step so that runs stay deterministic; the ad service runs on it.
struct GameTime {
  double time = 0;        ///< game seconds since the run started
  double delta = 0;       ///< game seconds of the current frame
  double real_time = 0;   ///< real seconds since the run started
  double real_delta = 0;  ///< real seconds of the current frame
  std::uint64_t frame = 0;
};

}  // namespace platform
