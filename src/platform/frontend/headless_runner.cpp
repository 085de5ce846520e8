/*
 * Runs a session on counted frames instead of a clock: the game step and the real time handed to
 * it are the same fixed length, so nothing here waits.
 */
#include "platform/frontend/headless_runner.hpp"

#include "platform/engine/engine.hpp"
#include "platform/frontend/run_error.hpp"
#include "platform/frontend/session.hpp"
#include "platform/prefs/sqlite/sqlite_preference_store.hpp"
#include "platform/services/display.hpp"

namespace platform {
namespace {

SessionBackends headless_backends(const RunOptions& options, const GameHooks& hooks) {
  // Errors always reach standard error.
  SessionBackends backends;
  backends.log_echo = Log::Echo::Errors;
  backends.end_on_scene_fault = true;
  // Headless runs never touch the player's own progress unless told to.
  if (!options.prefs_file.empty()) {
    // The opener holds its own copy of the path, so it can run after `options` is gone.
    backends.prefs = [file = options.prefs_file,
                      keys = hooks.preference_keys](Log& log) -> std::unique_ptr<PreferenceStore> {
      return SqlitePreferenceStore::open(file, keys, log);
    };
  }
  return backends;
}

}  // namespace

int run_headless(const RunOptions& options, const GameHooks& hooks) {
  return run_reporting_faults([&] {
    Session session(options, hooks, headless_backends(options, hooks));
    // At 50 fps, dt is 0.02, and 100 frames make 2 seconds.
    const double dt = 1.0 / options.fps;
    // Without a frame count no step runs, yet the session is still made and finished.
    const std::uint64_t frames = frames_asked_for(options).value_or(0);
    for (std::uint64_t i = 0; i < frames && !session.engine().display().quit_requested(); ++i) {
      session.step(dt, dt);
    }
    return session.finish();
  });
}

}  // namespace platform
