#pragma once

#include <cstdint>

#include "platform/ads/ad_types.hpp"

namespace platform {

/// Something the ad network reports to the game: the end of its
/// initialisation, or an event of one ad. Each is due at a moment of the
/// service's clock, and reaches the game at the first hand-over after it.
struct AdReport {
  enum class Kind { InitializationComplete, Event };
  Kind kind = Kind::Event;
  double due = 0;
  /// The order of raising: reports due at the same moment keep it.
  std::uint64_t sequence = 0;
  AdHandle ad{};
  AdEvent event = AdEvent::Loaded;
  /// For Loaded and FailedToLoad, the load they answer: the answer to a
  /// load that a newer one replaced is dropped.
  std::uint64_t load_number = 0;
  AdEventArgs args{};
};

/// Clock values are sums of frame steps; this absorbs their rounding, so a
/// report due at exactly the clock's value counts as due.
inline constexpr double kAdClockRounding = 1e-9;

[[nodiscard]] inline bool is_due(const AdReport& report, double clock) {
  return report.due <= clock + kAdClockRounding;
}

/// The order in which the game receives reports: by due time, then by raising.
[[nodiscard]] inline bool comes_before(const AdReport& a, const AdReport& b) {
  return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
}

}  // namespace platform
