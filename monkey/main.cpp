// pool_monkey: plays every scene of the game with seeded random pointer and
// key events, headless, the way the program runs, and checks that no level
// gets stuck. Run in the sanitizer build (scripts/monkey), a crash or a
// sanitizer report ends it too.
//
//   pool_monkey --seed 7 --events 1000            every scene, 1000 events each
//   pool_monkey --seed 7 --events 1000 --scene 5  one scene
#include <CLI/CLI.hpp>
#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "game/game.hpp"
#include "game/state/scene_numbers.hpp"
#include "monkey/level_watch.hpp"
#include "monkey/monkey_player.hpp"
#include "platform/engine/engine.hpp"
#include "platform/frontend/session.hpp"
#include "platform/services/display.hpp"

namespace {

constexpr int kLastScene = game::kFirstLevelScene + game::kLevelCount - 1;
/// Seeds of the scenes differ, so each scene of a seed gets its own events.
constexpr std::uint32_t kSceneSeedStride = 7919;

struct RunReport {
  std::uint64_t events = 0;
  std::uint64_t frames = 0;
  int restarts = 0;  ///< times the game quit (the exit dialog) and was started again
  int last_scene = 0;
  std::optional<std::string> problem;
};

/// Plays one scene until `events` events have gone in. A game that quits is
/// started again on the same scene; the monkey plays on.
RunReport play(const platform::RunOptions& options, std::uint32_t seed, std::uint64_t events) {
  const platform::GameHooks hooks = game::hooks();
  monkey::MonkeyPlayer player(seed);
  monkey::LevelWatch watch;
  RunReport report;
  const double dt = 1.0 / options.fps;
  while (player.events() < events) {
    platform::Session session(options, hooks, platform::SessionBackends{});
    platform::Engine& engine = session.engine();
    while (player.events() < events && !engine.display().quit_requested()) {
      player.before_frame(engine);
      session.step(dt, dt);
      ++report.frames;
      report.last_scene = engine.scene();
      if ((report.problem = watch.after_frame(engine))) {
        report.events = player.events();
        return report;
      }
    }
    if (engine.display().quit_requested()) ++report.restarts;
    (void)session.finish();
  }
  report.events = player.events();
  return report;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Plays every scene with seeded random input and checks no level gets stuck"};
  std::uint32_t seed = 1;
  std::uint64_t events = 1000;
  std::optional<int> only_scene;
  app.add_option("--seed", seed, "Seed of the random input (and of the game)");
  app.add_option("--events", events, "Pointer and key events per scene");
  app.add_option("--scene", only_scene, "Play only this scene")->check(CLI::Range(0, kLastScene));
  CLI11_PARSE(app, argc, argv);

  int failures = 0;
  for (int scene = only_scene.value_or(0); scene <= only_scene.value_or(kLastScene); ++scene) {
    platform::RunOptions options;
    options.scene = scene;
    options.content_dir = POOL_CONTENT_DIR;
    options.seed = seed;
    const std::string run = "seed " + std::to_string(seed) + " scene " + std::to_string(scene);
    std::cout << run << ": playing" << std::endl;
    try {
      const RunReport report =
          play(options, seed + kSceneSeedStride * static_cast<std::uint32_t>(scene), events);
      std::cout << run << ": " << report.events << " events, " << report.frames << " frames, "
                << report.restarts << " restarts, ended on scene " << report.last_scene
                << std::endl;
      if (report.problem) {
        std::cerr << "pool_monkey: " << run << ": " << *report.problem << '\n';
        ++failures;
      }
    } catch (const std::exception& e) {
      std::cerr << "pool_monkey: " << run << ": " << e.what() << '\n';
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
