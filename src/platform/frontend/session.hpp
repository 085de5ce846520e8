#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/core/log.hpp"
#include "platform/frontend/headless_runner.hpp"
#include "platform/frontend/run_options.hpp"

namespace platform {

class AudioBackend;
class Engine;
class InputDriver;
class InputPlayer;
class InputRecorder;
class LinkOpener;
class PreferenceStore;
class SoundBank;

/// The services that differ from one front end to another. Each maker runs
/// once, when the session's log exists; one left empty gives the headless
/// stand-in: preferences in memory, silent audio, a link opener that logs.
struct SessionBackends {
  Log::Echo log_echo = Log::Echo::None;
  std::function<std::unique_ptr<PreferenceStore>(Log&)> prefs;
  std::function<std::unique_ptr<AudioBackend>(Log&)> audio;
  std::function<std::unique_ptr<LinkOpener>(Log&)> links;
};

/// Everything one run of the game owns, for any front end: the log, the
/// preference store, audio, the engine with the game installed and its
/// start scene loaded, scripted or recorded input and the built-in player.
class Session {
 public:
  /// Throws ContentError when the content or an input script is malformed.
  Session(const RunOptions& options, const GameHooks& hooks, const SessionBackends& backends);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Engine& engine() { return *engine_; }
  Log& log() { return *log_; }
  /// Runs one frame of `dt` game seconds (`real_dt` real seconds): queues the
  /// input due in it, steps the engine, then takes the screenshot asked for
  /// once game time reaches its moment.
  void step(double dt, double real_dt);
  /// How long the engine's step took in the last frame (benchmarks).
  [[nodiscard]] std::chrono::duration<double> last_step_time() const { return last_step_time_; }
  /// Writes the dump if asked for; returns the exit code (1 when a dump or a
  /// screenshot asked for was not written).
  int finish();

 private:
  void take_screenshot_if_due();

  RunOptions options_;
  std::unique_ptr<Log> log_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<AudioBackend> audio_;
  std::unique_ptr<SoundBank> sounds_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<InputPlayer> player_;
  std::unique_ptr<InputRecorder> recorder_;
  std::unique_ptr<InputDriver> autoplayer_;
  std::chrono::duration<double> last_step_time_{};
  bool screenshot_due_ = false;
  bool screenshot_failed_ = false;
};

/// The frames a run asks for: --frames, or --seconds at --fps; none for no limit.
[[nodiscard]] std::optional<std::uint64_t> frames_asked_for(const RunOptions& options);

}  // namespace platform
