// What one frame of the engine costs, and what loading a scene costs.
//
//   build/pool_bench --benchmark_filter=BM_Frame
//   build/pool_bench --benchmark_filter=BM_LoadScene

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/engine_config.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tweens.hpp"

namespace {

// Times two engine operations on scenes without game code. The frame benchmark fills an engine
// with a grid of sprites, warms it up with one step, then times name lookups plus a step per
// iteration; the load benchmark times repeated loads of a fixture scene on one engine.
constexpr double kStep = 1.0 / 60.0;
constexpr int kRunningTweens = 50;
constexpr int kLookupsPerFrame = 20;

std::string tile_name(int i) {
  return "Tile" + std::to_string(i);
}

/// A scene of `objects` sprites, `colliders` of them with a box collider,
/// `kRunningTweens` of them bobbing for ever.
void fill(platform::Engine& engine, int objects, int colliders) {
  // Spreads colliders evenly: 3000 objects with 30 colliders gives a stride of 100, so objects 0,
  // 100, ... 2900 get one. `colliders` must not exceed `objects`, or the stride becomes 0 and the
  // modulo below is undefined.
  const int collider_every = colliders > 0 ? objects / colliders : objects + 1;
  for (int i = 0; i < objects; ++i) {
    platform::GameObject& o = engine.create_object(tile_name(i));
    // 40 columns by 24 rows give 960 distinct places; object 960 lands on object 0 again, so
    // larger scenes stack sprites.
    o.set_position({static_cast<float>(i % 40) * 0.3f - 6.0f,
                    static_cast<float>(i / 40 % 24) * 0.3f - 3.5f, 0});
    auto& sprite = o.add<platform::Sprite>();
    sprite.image = "sprites/sparkle.svg";
    sprite.sorting_order = i % 7;
    if (i % collider_every == 0) o.add<platform::Collider>().size = {0.25f, 0.25f};
    if (i < kRunningTweens) {
      // The target is read from the object's position, so the position must be set first.
      engine.tweens().start(o, {.kind = platform::TweenKind::Move,
                                .y = o.position().y + 0.2f,
                                .duration = 0.5f,
                                .ease = platform::Ease::OutSine,
                                .loop = platform::TweenLoop::PingPong});
    }
  }
}

void BM_Frame(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const int colliders = static_cast<int>(state.range(1));
  platform::Engine engine({}, {});
  fill(engine, objects, colliders);
  std::vector<std::string> looked_up;
  // Names are built before timing starts. Multiplying before dividing spreads them over the scene:
  // 3000 objects give Tile0, Tile150, ... Tile2850.
  for (int i = 0; i < kLookupsPerFrame; ++i)
    looked_up.push_back(tile_name(i * objects / kLookupsPerFrame));
  // Keeps first-step work out of the timings.
  engine.step(kStep, kStep);
  for (auto _ : state) {
    for (const auto& name : looked_up) benchmark::DoNotOptimize(engine.find(name));
    engine.step(kStep, kStep);
  }
  state.counters["objects"] = objects;
  state.counters["colliders"] = colliders;
}
BENCHMARK(BM_Frame)
    ->ArgNames({"objects", "colliders"})
    ->Args({300, 30})
    ->Args({3000, 30})
    ->Args({3000, 300})
    ->Args({3000, 3000})
    ->Unit(benchmark::kMicrosecond);

void BM_LoadScene(benchmark::State& state) {
  // Steps up from the content folder to its sibling tests; a trailing slash in the macro would
  // make parent_path() strip only that slash.
  const auto content =
      std::filesystem::path(POOL_CONTENT_DIR).parent_path() / "tests" / "fixtures" / "bench_scene";
  platform::Engine engine({.content_dir = content}, {});
  for (auto _ : state) {
    engine.load_scene_now(0);
    benchmark::DoNotOptimize(engine.object_count());
  }
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

}  // namespace
