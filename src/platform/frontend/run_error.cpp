/*
 * Turns two kinds of exception into a line on standard error and exit code 1; others pass through
 * to the caller.
 */
#include "platform/frontend/run_error.hpp"

#include <iostream>

#include "platform/content/content_error.hpp"

namespace platform {

int run_reporting_faults(const std::function<int()>& run) {
  try {
    return run();
  } catch (const ContentError& e) {
    std::cerr << "pool-cleanup: " << e.what() << '\n';
  } catch (const RunError& e) {
    std::cerr << "pool-cleanup: " << e.what() << '\n';
  }
  return 1;
}

}  // namespace platform
