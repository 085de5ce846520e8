/*
 * Binds each command-line flag to a field of CommandLine, together with its help text and any
 * check of its value. Nothing is read here: the caller parses afterwards, and CLI11 then runs the
 * checks and fills the fields, leaving a field at its earlier value when its flag is absent. The
 * desktop program and the web page both start from this set, and the page adds a narrower check to
 * --fps.
 */
#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <limits>
#include <string>

#include "app/ad_options.hpp"
#include "app/flag_values.hpp"
#include "game/state/scene_numbers.hpp"

namespace app {

// CLI11 keeps references to the fields, so `line` must outlive every parse of `app`.
void define_options(CLI::App& app, CommandLine& line) {
  platform::RunOptions& options = line.options;

  app.set_version_flag("--version", "pool-cleanup (Pool Cleanup) " POOL_VERSION);
  app.add_flag("--check-content", line.check_content,
               "Check that the level scenes of --content hold what the game needs, then exit");
  app.add_flag("--headless", line.headless,
               "Run without a window, at a fixed step, as fast as possible");
  // Computed from the level count, so the help text and the accepted range stay in step.
  constexpr int kLastScene = game::scene_of_level(game::kLevelCount);
  app.add_option("--scene", options.scene,
                 "Scene to start on (0 menu, 1 selection, " +
                     std::to_string(game::kFirstLevelScene) + "-" + std::to_string(kLastScene) +
                     " levels)")
      ->check(CLI::Range(0, kLastScene));
  // Kept in a variable so that --frames can name it below: a command line giving both is refused,
  // as each sets the run's length.
  auto* seconds = app.add_option("--seconds", options.seconds, "Headless: game seconds to run")
                      ->check(seconds_up_to(kLongestRunSeconds));
  app.add_option("--frames", options.frames, "Headless: frames to run")
      ->check(whole_number_up_to(kMostFrames))
      ->excludes(seconds);
  app.add_option("--fps", options.fps, "Headless: frames per game second")
      ->check(CLI::Range(1, kHighestFps));
  app.add_option("--content", options.content_dir, "Content folder")->check(CLI::ExistingDirectory);
  app.add_option("--log", options.log_file, "Write the platform log to this file");
  app.add_option("--dump", options.dump_file, "Write the state as JSON to this file at exit");
  app.add_option("--prefs", options.prefs_file,
                 "Preference store file (default: memory when headless)");
  app.add_option("--picture-cache", options.picture_cache,
                 "Window: folder keeping the first frame's pictures between starts (default: "
                 "the user's cache folder)");
  // The script must already exist because it is read; the files written carry no such check, and
  // main later refuses outputs that share a path.
  app.add_option("--input", options.input_file, "Replay scripted input from this file")
      ->check(CLI::ExistingFile);
  app.add_option("--record", options.record_file, "Record the input received to this file");
  app.add_flag("--autoplay", options.autoplay, "Let the built-in player play");
  app.add_option("--lang", options.language,
                 "Language of the shown texts (en, es, fr, de, pt-BR, ru; qps: pseudo)");
  app.add_flag("--scan", options.scan, "One-switch play: the focus moves by itself, Space acts");
  // Stops at 4294967295, the largest 32-bit value; a sign or trailing text is refused too.
  app.add_option("--seed", options.seed, "Seed of the random source")
      ->check(whole_number_up_to(std::numeric_limits<std::uint32_t>::max()));
  // Stays text here. main parses it again and uses the result without testing it, so this check
  // and a well-formed default are both required.
  app.add_option("--size", line.size,
                 "View size in pixels, WxH (the window's size when not headless)")
      ->check(view_size());
  app.add_option("--screenshot", options.screenshot_file,
                 "Write the frame at --screenshot-at game seconds to this PNG file");
  // In a headless run with a screenshot file but neither --seconds nor --frames, main also takes
  // this time as the run's length.
  app.add_option("--screenshot-at", options.screenshot_at,
                 "Game time of the screenshot, seconds (default 0)")
      ->check(seconds_up_to(kLongestRunSeconds));
  app.add_option("--audio-out", options.audio_out,
                 "Headless: write the run's sound, rendered in game time, to this WAV file");
  app.add_option("--quit-after", options.quit_after,
                 "Window: close it after this many real seconds")
      ->check(seconds_up_to(kLongestRunSeconds));
  app.add_flag("--startup-report", options.startup_report,
               "Window: print the milliseconds to the first frame shown, and where they went");
  add_ad_options(app, options.ads);
}

}  // namespace app
