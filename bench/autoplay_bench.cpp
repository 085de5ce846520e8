// The built-in player completing level 1 headless, from loading the scene to
// the frame the level leaves for the next one: how many times faster than
// real time it runs.
//
//   build/pool_bench --benchmark_filter=BM_AutoplayLevel1

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "level_run.hpp"

namespace {

/// A bound on the run, far beyond the level's clock.
constexpr int kMostFrames = 60 * 600;

void BM_AutoplayLevel1(benchmark::State& state) {
  std::vector<double> speedups;
  double game_seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    bench::LevelRun run(bench::kLevel1Scene, 1280, 720);
    int frames = 0;
    while (run.engine().scene() == bench::kLevel1Scene && frames < kMostFrames) {
      run.step();
      ++frames;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    game_seconds = frames * bench::kStep;
    speedups.push_back(game_seconds / wall);
  }
  state.counters["game_s"] = game_seconds;
  state.counters["x_real_time"] = bench::median(speedups);
}
BENCHMARK(BM_AutoplayLevel1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
