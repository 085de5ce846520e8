// How long the game's start-up spends making its sounds.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/audio/sound_recipe.hpp"
#include "platform/audio/sound_synth.hpp"

namespace {

void BM_SynthesiseEverySound(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  const auto recipes = platform::load_sound_recipes(std::filesystem::path(POOL_CONTENT_DIR) /
                                                    "sounds" / "recipes.json");
  for (auto _ : state) {
    for (const auto& [name, recipe] : recipes) {
      // As the sound bank makes them: straight into 16-bit clips.
      benchmark::DoNotOptimize(platform::synthesise_clip(recipe, rate, 1.0f));
    }
  }
}
BENCHMARK(BM_SynthesiseEverySound)->Arg(22050)->Arg(44100)->Unit(benchmark::kMillisecond);

}  // namespace
