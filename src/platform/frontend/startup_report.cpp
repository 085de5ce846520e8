/*
 * Times the start of the program: mark() stores the moment a step ended, and print() turns those
 * moments into durations, the first one counted from kProcessStart.
 */
#include "platform/frontend/startup_report.hpp"

#include <iomanip>

namespace platform {
namespace {

// Set while the program's static objects are made, before main() runs.
const StartupReport::Clock::time_point kProcessStart = StartupReport::Clock::now();

double milliseconds(StartupReport::Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

void StartupReport::mark(std::string what) {
  steps_.push_back({std::move(what), Clock::now()});
}

void StartupReport::print(std::ostream& out) const {
  const Clock::time_point last = steps_.empty() ? kProcessStart : steps_.back().ended;
  out << std::fixed << std::setprecision(1) << "startup: " << milliseconds(last - kProcessStart)
      << " ms from process start to the first presented frame\n";
  // Marks at 120 ms and 200 ms print as 120.0 and 80.0, under a total of 200.0; without marks the
  // total is 0.0.
  Clock::time_point from = kProcessStart;
  for (const Step& step : steps_) {
    out << "  " << std::setw(7) << milliseconds(step.ended - from) << " ms  " << step.what << '\n';
    from = step.ended;
  }
  out.flush();
}

}  // namespace platform
