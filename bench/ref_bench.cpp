// What resolving a checked handle costs, in a scene of many objects.
//
//   build/pool_bench --benchmark_filter=BM_Ref

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/engine_config.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"

namespace {

constexpr int kObjects = 3000;

/// `kObjects` objects with a sprite each; the middle one also carries a
/// collider and, last, a text: a component handle walks past the other two.
platform::GameObject& fill(platform::Engine& engine) {
  platform::GameObject* middle = nullptr;
  for (int i = 0; i < kObjects; ++i) {
    platform::GameObject& o = engine.create_object("Object" + std::to_string(i));
    o.add<platform::Sprite>();
    if (i == kObjects / 2) middle = &o;
  }
  middle->add<platform::Collider>();
  middle->add<platform::TextMesh>();
  return *middle;
}

void BM_RefToObject(benchmark::State& state) {
  platform::Engine engine({}, {});
  const platform::Ref<platform::GameObject> ref(&fill(engine));
  for (auto _ : state) benchmark::DoNotOptimize(ref.get());
}
BENCHMARK(BM_RefToObject);

void BM_RefToComponent(benchmark::State& state) {
  platform::Engine engine({}, {});
  const platform::Ref<platform::TextMesh> ref(fill(engine).find<platform::TextMesh>());
  for (auto _ : state) benchmark::DoNotOptimize(ref.get());
}
BENCHMARK(BM_RefToComponent);

}  // namespace
