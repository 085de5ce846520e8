#include "platform/ads/ad_reporter.hpp"

#include "platform/ads/worker_thread_ad_reporter.hpp"

namespace platform {

ReportThread build_report_thread() {
  // The one place that chooses: the browser build is single-threaded.
#ifdef __EMSCRIPTEN__
  return ReportThread::Inline;
#else
  return ReportThread::Worker;
#endif
}

std::unique_ptr<AdReporter> make_ad_reporter(ReportThread thread, AdReporter::Post post) {
  if (thread == ReportThread::Worker) {
    return std::make_unique<WorkerThreadAdReporter>(std::move(post));
  }
  return std::make_unique<InlineAdReporter>(std::move(post));
}

}  // namespace platform
