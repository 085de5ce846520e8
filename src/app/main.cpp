// pool-cleanup: the game's one program. Opens the game window, or runs
// headless for tests and tools (see the README for every flag).
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/command_line.hpp"
#include "app/flag_values.hpp"
#include "app/output_paths.hpp"
#include "game/content_check/check_content.hpp"
#include "game/game.hpp"
#include "platform/frontend/content_location.hpp"
#include "platform/frontend/headless_runner.hpp"
#include "platform/frontend/run_options.hpp"
#include "platform/frontend/sdl/desktop_runner.hpp"
#include "platform/locale/language_tags.hpp"

namespace {

/// The exit code of a command line that cannot be run as given.
constexpr int kUsageExitCode = 2;
/// The exit code of a fault nothing else caught: a bug, reported, never an abort.
constexpr int kUnexpectedExitCode = 70;

int run(int argc, char** argv) {
  CLI::App app{"Pool Cleanup: a children's game about cleaning a swimming pool"};
  app::CommandLine line;
  line.options.content_dir = platform::default_content_dir();
  line.options.window_class = POOL_APP_ID;
  app::define_options(app, line);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e);
    // One line that names the flag; CLI11's own report adds a second.
    std::cerr << "pool-cleanup: " << e.what() << '\n';
    return kUsageExitCode;
  }
  platform::RunOptions& options = line.options;
  if (const auto shared = app::shared_output_path(options)) {
    std::cerr << "pool-cleanup: " << *shared << '\n';
    return kUsageExitCode;
  }
  options.system_languages =
      platform::system_languages([](const char* name) { return std::getenv(name); });
  if (line.check_content) return game::check_content(options.content_dir, std::cerr);

  const app::ViewSize view = *app::parse_view_size(line.size);
  options.width = view.width;
  options.height = view.height;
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

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "pool-cleanup: unexpected error: " << e.what() << '\n';
    return kUnexpectedExitCode;
  }
}
