// pool-cleanup: the game's one program. Opens the game window, or runs
// headless for tests and tools (see the README for every flag).
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "app/ad_options.hpp"
#include "app/flag_values.hpp"
#include "game/content_check/check_content.hpp"
#include "game/game.hpp"
#include "platform/frontend/content_location.hpp"
#include "platform/frontend/headless_runner.hpp"
#include "platform/frontend/run_options.hpp"
#include "platform/frontend/sdl/desktop_runner.hpp"

namespace {

/// The exit code of a command line that cannot be run as given.
constexpr int kUsageExitCode = 2;
/// The exit code of a fault nothing else caught: a bug, reported, never an abort.
constexpr int kUnexpectedExitCode = 70;

int run(int argc, char** argv) {
  CLI::App app{"Pool Cleanup: a children's game about cleaning a swimming pool"};
  platform::RunOptions options;
  options.content_dir = platform::default_content_dir();
  bool headless = false;
  bool check_content = false;
  std::string size = "1280x720";

  app.set_version_flag("--version", "pool-cleanup (Pool Cleanup) " POOL_VERSION);
  app.add_flag("--check-content", check_content,
               "Check that the level scenes of --content hold what the game needs, then exit");
  app.add_flag("--headless", headless,
               "Run without a window, at a fixed step, as fast as possible");
  app.add_option("--scene", options.scene, "Scene to start on (0 menu, 1 selection, 3-12 levels)")
      ->check(CLI::Range(0, 12));
  auto* seconds = app.add_option("--seconds", options.seconds, "Headless: game seconds to run")
                      ->check(app::seconds_up_to(app::kLongestRunSeconds));
  app.add_option("--frames", options.frames, "Headless: frames to run")
      ->check(app::whole_number_up_to(app::kMostFrames))
      ->excludes(seconds);
  app.add_option("--fps", options.fps, "Headless: frames per game second")
      ->check(CLI::Range(1, app::kHighestFps));
  app.add_option("--content", options.content_dir, "Content folder")->check(CLI::ExistingDirectory);
  app.add_option("--log", options.log_file, "Write the platform log to this file");
  app.add_option("--dump", options.dump_file, "Write the state as JSON to this file at exit");
  app.add_option("--prefs", options.prefs_file,
                 "Preference store file (default: memory when headless)");
  app.add_option("--input", options.input_file, "Replay scripted input from this file")
      ->check(CLI::ExistingFile);
  app.add_option("--record", options.record_file, "Record the input received to this file");
  app.add_flag("--autoplay", options.autoplay, "Let the built-in player play");
  app.add_flag("--scan", options.scan, "One-switch play: the focus moves by itself, Space acts");
  app.add_option("--seed", options.seed, "Seed of the random source");
  app.add_option("--size", size, "View size in pixels, WxH (the window's size when not headless)")
      ->check(app::view_size());
  app.add_option("--screenshot", options.screenshot_file,
                 "Write the frame at --screenshot-at game seconds to this PNG file");
  app.add_option("--screenshot-at", options.screenshot_at,
                 "Game time of the screenshot, seconds (default 0)")
      ->check(app::seconds_up_to(app::kLongestRunSeconds));
  app.add_option("--audio-out", options.audio_out,
                 "Headless: write the run's sound, rendered in game time, to this WAV file");
  app.add_option("--quit-after", options.quit_after,
                 "Window: close it after this many real seconds")
      ->check(app::seconds_up_to(app::kLongestRunSeconds));
  app::add_ad_options(app, options.ads);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e);
    // One line that names the flag; CLI11's own report adds a second.
    std::cerr << "pool-cleanup: " << e.what() << '\n';
    return kUsageExitCode;
  }
  if (check_content) return game::check_content(options.content_dir, std::cerr);

  const app::ViewSize view = *app::parse_view_size(size);
  options.width = view.width;
  options.height = view.height;
  const platform::GameHooks hooks = game::hooks();
  if (headless) {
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
