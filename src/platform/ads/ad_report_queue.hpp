#pragma once

#include <mutex>
#include <vector>

#include "platform/ads/ad_report.hpp"

namespace platform {

/// The hand-over between the thread that raises the network's reports and
/// the game's thread: reports are posted from any thread and taken on the
/// game's thread only.
class AdReportQueue {
 public:
  /// Any thread.
  void post(AdReport report);
  /// The game's thread: the reports due by `clock`, in the order the game
  /// receives them; later ones stay for a later frame.
  [[nodiscard]] std::vector<AdReport> take_due(double clock);

 private:
  std::mutex mutex_;
  std::vector<AdReport> reports_;
};

}  // namespace platform
