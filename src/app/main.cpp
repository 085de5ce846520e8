// pool-cleanup: the game's one program. Opens the game window, or runs
// headless for tests and tools (see the README for every flag).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/command_line.hpp"
#include "game/content_check/check_content.hpp"
#include "game/game.hpp"
#include "platform/frontend/headless_runner.hpp"
#include "platform/frontend/run_options.hpp"
#include "platform/frontend/sdl/desktop_runner.hpp"

int main(int argc, char** argv) {
  CLI::App app{"Pool Cleanup: a children's game about cleaning a swimming pool"};
  app::CommandLine line;
  line.options.content_dir = POOL_CONTENT_DIR;
  app::define_options(app, line);
  CLI11_PARSE(app, argc, argv);
  platform::RunOptions& options = line.options;
  if (line.check_content) return game::check_content(options.content_dir, std::cerr);

  if (std::sscanf(line.size.c_str(), "%dx%d", &options.width, &options.height) != 2 ||
      options.width <= 0 || options.height <= 0) {
    std::cerr << "pool-cleanup: --size must look like 1280x720\n";
    return 2;
  }
  const platform::GameHooks hooks = game::hooks();
  if (line.headless) {
    // A screenshot alone runs the game up to its moment.
    if (!options.screenshot_file.empty() && !options.seconds && !options.frames) {
      options.seconds = options.screenshot_at;
    }
    return platform::run_headless(options, hooks);
  }
  return platform::run_desktop(options, hooks);
}
