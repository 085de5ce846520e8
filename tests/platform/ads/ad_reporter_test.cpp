// The two ways the simulated network raises its reports, on a worker thread
// or inline: whichever runs, the hand-over takes the same reports in the
// same order at the same clock.
#include "platform/ads/ad_reporter.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/ads/ad_report_queue.hpp"

namespace platform {
namespace {

/// The hand-over queue, and which threads posted into it.
struct PostedReports {
  AdReporter::Post post() {
    return [this](AdReport report) {
      {
        const std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
      }
      queue.post(std::move(report));
    };
  }
  std::set<std::thread::id> posting_threads() {
    const std::lock_guard lock(mutex);
    return threads;
  }

  AdReportQueue queue;
  std::mutex mutex;
  std::set<std::thread::id> threads;
};

/// The sequence numbers taken at each hand-over of a run in which reports
/// are sent out of order and some are sent while earlier ones are due.
std::vector<std::vector<std::uint64_t>> hand_overs(ReportThread thread, PostedReports& posted) {
  const std::unique_ptr<AdReporter> reporter = make_ad_reporter(thread, posted.post());
  std::vector<std::vector<std::uint64_t>> taken;
  const auto send = [&](double due, std::uint64_t sequence) {
    reporter->send({.due = due, .sequence = sequence});
  };
  const auto hand_over = [&](double clock) {
    reporter->advance(clock);
    reporter->catch_up(clock);
    std::vector<std::uint64_t> sequences;
    for (const AdReport& r : posted.queue.take_due(clock)) sequences.push_back(r.sequence);
    taken.push_back(sequences);
  };
  send(2.0, 0);
  send(1.0, 1);
  send(1.0, 2);
  send(0.0, 3);
  hand_over(0.5);
  send(0.5, 4);  // due at once: waits for the next hand-over
  hand_over(0.5);
  hand_over(1.0);
  send(3.0, 5);
  hand_over(2.5);
  hand_over(10);
  return taken;
}

TEST(AdReporter, WorkerThreadAndInlineHandOverTheSameReportsInDueOrder) {
  PostedReports from_worker;
  PostedReports inline_posts;
  const auto expected = std::vector<std::vector<std::uint64_t>>{{3}, {4}, {1, 2}, {0}, {5}};
  EXPECT_EQ(hand_overs(ReportThread::Worker, from_worker), expected);
  EXPECT_EQ(hand_overs(ReportThread::Inline, inline_posts), expected);

  const std::set<std::thread::id> worker_threads = from_worker.posting_threads();
  ASSERT_EQ(worker_threads.size(), 1u);
  EXPECT_NE(*worker_threads.begin(), std::this_thread::get_id()) << "raised on its own thread";
  EXPECT_EQ(inline_posts.posting_threads(), std::set{std::this_thread::get_id()});
}

TEST(AdReporter, WorkerRaisesNothingBeforeTheClockReachesIt) {
  PostedReports posted;
  const std::unique_ptr<AdReporter> reporter =
      make_ad_reporter(ReportThread::Worker, posted.post());
  reporter->send({.due = 1.0});
  reporter->catch_up(0.9);
  EXPECT_TRUE(posted.posting_threads().empty());
  reporter->catch_up(1.0);
  EXPECT_EQ(posted.posting_threads().size(), 1u);
}

TEST(AdReporter, ThisBuildRaisesOnAWorkerThread) {
  EXPECT_EQ(build_report_thread(), ReportThread::Worker);
}

}  // namespace
}  // namespace platform
