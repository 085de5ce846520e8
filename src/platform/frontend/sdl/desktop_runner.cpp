#include "platform/frontend/sdl/desktop_runner.hpp"

#include <SDL.h>

#include <iostream>
#include <string>

#include "platform/audio/sdl/device_audio.hpp"
#include "platform/base/log.hpp"
#include "platform/frontend/run_error.hpp"
#include "platform/frontend/sdl/game_window.hpp"
#include "platform/io/user_folders.hpp"
#include "platform/prefs/preferences_path.hpp"
#include "platform/prefs/sqlite/sqlite_preference_store.hpp"
#include "platform/services/link_opener.hpp"

namespace platform {
namespace {

/// Under the user's cache folder: the first frame's pictures of the last start.
constexpr const char* kPictureFolder = "first-frame-pictures";
/// Where the driver gives no vsync (a virtual display), frames are paced to
/// this length instead of spinning the CPU.
constexpr double kShortestFrameSeconds = 1.0 / 60.0;
constexpr double kMillisecondsPerSecond = 1000.0;

/// Runs frames on real time until a quit, then logs how many were drawn and over how long.
void run_frames(GameWindow& window, const RunOptions& options) {
  const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 started = SDL_GetPerformanceCounter();
  Uint64 last = started;
  std::uint64_t frames = 0;
  double seconds = 0;
  for (;;) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double real_dt = static_cast<double>(now - last) / ticks_per_second;
    last = now;
    if (!window.run_frame(game_step(real_dt), real_dt)) break;
    // Sleeps out the rest of a frame that took less than the shortest frame.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks_per_second;
    if (spent < kShortestFrameSeconds) {
      SDL_Delay(static_cast<Uint32>((kShortestFrameSeconds - spent) * kMillisecondsPerSecond));
    }
    ++frames;
    seconds = static_cast<double>(SDL_GetPerformanceCounter() - started) / ticks_per_second;
    if (options.quit_after && seconds >= *options.quit_after) {
      // Closes the window the way its close button does.
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  }
  window.session().log().info("Desktop: rendered " + std::to_string(frames) + " frames in " +
                              std::to_string(seconds) + " s");
}

}  // namespace

SessionBackends desktop_backends(const RunOptions& options, const GameHooks& hooks) {
  return {.log_echo = Log::Echo::All,
          .worker_threads = true,
          .picture_cache = options.picture_cache.empty() ? user_cache_folder() / kPictureFolder
                                                         : options.picture_cache,
          .prefs = [file = options.prefs_file,
                    keys = hooks.preference_keys](Log& log) -> std::unique_ptr<PreferenceStore> {
            return SqlitePreferenceStore::open(file.empty() ? default_preferences_path() : file,
                                               keys, log);
          },
          .audio = [](Log& log) { return DeviceAudio::open(log); },
          .links = [](Log& log) -> std::unique_ptr<LinkOpener> {
            return std::make_unique<SystemLinkOpener>(log);
          }};
}

int run_desktop(const RunOptions& options, const GameHooks& hooks) {
  return run_reporting_faults([&] {
    std::string error;
    const auto window =
        GameWindow::open("Desktop", options, hooks, desktop_backends(options, hooks), error);
    if (!window) {
      std::cerr << "pool-cleanup: " << error << '\n';
      return 1;
    }
    run_frames(*window, options);
    return window->session().finish();
  });
}

}  // namespace platform
