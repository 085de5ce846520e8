#pragma once

#include <functional>
#include <memory>

#include "platform/ads/ad_report.hpp"

namespace platform {

/// Raises the simulated network's reports: hands each one to `post` once the
/// service's clock has reached its due time, or earlier. Every call comes
/// from the game's thread; `post` may be called from another.
class AdReporter {
 public:
  using Post = std::function<void(AdReport)>;
  virtual ~AdReporter() = default;

  /// A report to raise when the clock reaches report.due.
  virtual void send(AdReport report) = 0;
  /// Frame start: the clock reads `clock`; what is due may be raised now.
  virtual void advance(double clock) = 0;
  /// Returns once every report due by `clock` has been posted: the
  /// hand-over then sees the same reports however the raising thread ran.
  virtual void catch_up(double clock) = 0;
};

/// Where the network raises its reports: on a worker thread of its own, as a
/// real ad network does, or inline in the call that causes them.
enum class ReportThread { Worker, Inline };

/// This build's choice: a worker thread, except in the browser build, which
/// has no threads.
[[nodiscard]] ReportThread build_report_thread();

[[nodiscard]] std::unique_ptr<AdReporter> make_ad_reporter(ReportThread thread,
                                                           AdReporter::Post post);

/// Posts each report at once, however far off it is due; the hand-over holds
/// it back until then. For a build without threads.
class InlineAdReporter final : public AdReporter {
 public:
  explicit InlineAdReporter(Post post) : post_(std::move(post)) {}
  void send(AdReport report) override { post_(std::move(report)); }
  void advance(double /*clock*/) override {}
  void catch_up(double /*clock*/) override {}

 private:
  Post post_;
};

}  // namespace platform
