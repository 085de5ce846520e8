#pragma once

#include <condition_variable>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "platform/ads/ad_reporter.hpp"

namespace platform {

/// Raises reports on a thread of its own, as an ad network raises its
/// callbacks. The thread waits for the clock the game's thread publishes
/// (never for wall-clock time of its own), so what is due when the game
/// catches up is the same in every run.
class WorkerThreadAdReporter final : public AdReporter {
 public:
  explicit WorkerThreadAdReporter(Post post);
  /// Stops the thread; reports not yet raised are dropped.
  ~WorkerThreadAdReporter() override;
  WorkerThreadAdReporter(const WorkerThreadAdReporter&) = delete;
  WorkerThreadAdReporter& operator=(const WorkerThreadAdReporter&) = delete;

  void send(AdReport report) override;
  void advance(double clock) override;
  void catch_up(double clock) override;

 private:
  struct DueLater {
    bool operator()(const AdReport& a, const AdReport& b) const { return comes_before(b, a); }
  };

  /// The worker thread's loop.
  void run();
  /// Under the lock: the earliest report is due.
  [[nodiscard]] bool next_is_due(double clock) const;

  Post post_;
  std::mutex mutex_;
  std::condition_variable wake_worker_;    ///< a report was sent, the clock moved, or stop
  std::condition_variable report_raised_;  ///< for catch_up
  std::priority_queue<AdReport, std::vector<AdReport>, DueLater> waiting_;
  double clock_ = 0;
  bool raising_ = false;  ///< the worker holds a report it is posting
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace platform
