// What the simulated ad network's frame costs the game's thread: the clock
// moving on and the hand-over of its events, raised on its worker thread or
// inline.
//
//   build/pool_bench --benchmark_filter=BM_AdHandOver

#include <benchmark/benchmark.h>

#include "platform/ads/simulated_ad_service.hpp"
#include "platform/base/log.hpp"

namespace {

constexpr double kStep = 1.0 / 60.0;

/// Frames of a service with nothing due (state.range(1) = 0), or with a
/// banner load answered in every frame (1).
void BM_AdHandOver(benchmark::State& state) {
  const auto thread = static_cast<platform::ReportThread>(state.range(0));
  const bool busy = state.range(1) != 0;
  platform::Log log;
  platform::SimulatedAdService ads(log, {.load_seconds = 0}, thread);
  const platform::AdHandle banner =
      ads.create_banner("unit/1", platform::AdSize::SmartBanner, platform::AdPosition::Top);
  double clock = 0;
  for (auto _ : state) {
    if (busy) ads.load(banner, {});
    clock += kStep;
    ads.advance_clock(clock);
    ads.hand_over_events();
  }
}
BENCHMARK(BM_AdHandOver)
    ->ArgNames({"inline", "busy"})
    ->Args({static_cast<int>(platform::ReportThread::Worker), 0})
    ->Args({static_cast<int>(platform::ReportThread::Worker), 1})
    ->Args({static_cast<int>(platform::ReportThread::Inline), 0})
    ->Args({static_cast<int>(platform::ReportThread::Inline), 1});

}  // namespace
