/*
 * Holds posted reports under a mutex until the game's thread takes those that the clock has
 * reached.
 */
#include "platform/ads/ad_report_queue.hpp"

#include <algorithm>

namespace platform {

void AdReportQueue::post(AdReport report) {
  const std::lock_guard lock(mutex_);
  reports_.push_back(std::move(report));
}

std::vector<AdReport> AdReportQueue::take_due(double clock) {
  std::vector<AdReport> due;
  {
    const std::lock_guard lock(mutex_);
    const auto later = std::stable_partition(
        reports_.begin(), reports_.end(), [clock](const AdReport& r) { return is_due(r, clock); });
    // Only the split happens under the lock; sorting waits until it is released, so a posting
    // thread is not held up by it.
    due.assign(std::make_move_iterator(reports_.begin()), std::make_move_iterator(later));
    reports_.erase(reports_.begin(), later);
  }
  // Posting order depends on the raising thread's timing; this order does not.
  std::sort(due.begin(), due.end(), comes_before);
  return due;
}

}  // namespace platform
