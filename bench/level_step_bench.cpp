// What one engine step costs while the built-in player plays level 1, frame
// by frame at 60 frames per game second: the figure the browser build's step
// is compared with (tests/web prints both).
//
//   build/pool_bench --benchmark_filter=BM_LevelOneAutoplayStep

#include <benchmark/benchmark.h>

#include "game/game.hpp"
#include "platform/frontend/session.hpp"

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kLevelOneScene = 3;
/// One minute of play: the level from its start to the selection after it.
constexpr int kFrames = 3600;

void BM_LevelOneAutoplayStep(benchmark::State& state) {
  platform::RunOptions options;
  options.content_dir = POOL_CONTENT_DIR;
  options.scene = kLevelOneScene;
  options.autoplay = true;
  platform::Session session(options, game::hooks(), {});
  for (auto _ : state) {
    session.step(kStep, kStep);
    state.SetIterationTime(session.last_step_time().count());
  }
}
BENCHMARK(BM_LevelOneAutoplayStep)
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
