#pragma once

#include <cstdint>

#include "platform/base/random.hpp"

namespace platform {

/// A network that misbehaves now and then, the same way in every run with
/// the same seed: each answer is drawn in turn, and the network drops out
/// for whole spells of the clock.
class FlakyNetwork {
 public:
  /// How the network answers one request.
  enum class Answer { Fills, NoFill, Slow, NoAnswer };

  explicit FlakyNetwork(std::uint32_t seed);

  /// Frame start: draws whether the network is down in each new spell.
  void advance_clock(double clock);
  [[nodiscard]] bool offline() const { return offline_; }
  /// How the next request is answered.
  Answer next_answer();

 private:
  Random answers_;
  Random spells_;
  std::int64_t spell_ = -1;
  bool offline_ = false;
};

}  // namespace platform
