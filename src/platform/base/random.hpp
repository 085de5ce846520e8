#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// The game's random source, seeded once per run so that runs repeat.
class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
  void seed(std::uint32_t seed) { engine_.seed(seed); }
  /// A uniform number in [0, 1], both ends included.
  float value() {
    constexpr std::uint32_t kSteps = 1u << 24;
    return static_cast<float>(engine_() % (kSteps + 1)) / static_cast<float>(kSteps);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace platform
