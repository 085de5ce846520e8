#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace platform {

/// Where a window's start-up time goes: the steps from the start of the
/// process to the first frame on screen, each with its milliseconds, printed
/// once the first frame is shown (--startup-report).
class StartupReport {
 public:
  using Clock = std::chrono::steady_clock;

  /// Notes that the step `what` ended now; it took the time since the last mark.
  void mark(std::string what);
  /// "startup: N ms from process start to the first presented frame", then
  /// one line per step.
  void print(std::ostream& out) const;

 private:
  struct Step {
    std::string what;
    Clock::time_point ended;
  };
  std::vector<Step> steps_;
};

}  // namespace platform
