#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/log.hpp"
#include "platform/frontend/headless_runner.hpp"
#include "platform/frontend/run_options.hpp"

namespace platform {

class AudioBackend;
class Engine;
class InputDriver;
class InputPlayer;
class InputRecorder;
class LinkOpener;
class OfflineAudio;
class PreferenceStore;
class SoundBank;
class StartupReport;
class TaskRunner;

/// The services that differ from one front end to another. Each maker runs
/// once, when the session's log exists; one left empty gives the headless
/// stand-in: preferences in memory, silent audio, a link opener that logs.
/// `--audio-out` always renders to its file instead of the front end's audio.
struct SessionBackends {
  Log::Echo log_echo = Log::Echo::None;
  /// Whether start-up work (the sounds, the first frame's pictures) runs on
  /// worker threads, so that a window opens without waiting for it. Headless
  /// runs do it in place, in the same order every time.
  bool worker_threads = false;
  /// Whether a scene that cannot be loaded during play ends the run (exit 1)
  /// instead of showing the game's fault scene: runs no child watches
  /// (headless, and any run of the built-in player).
  bool end_on_scene_fault = false;
  /// Where a window keeps its first frame's pictures from one start to the
  /// next (with worker threads); empty: nowhere, they are made every time.
  std::filesystem::path picture_cache;
  std::function<std::unique_ptr<PreferenceStore>(Log&)> prefs;
  std::function<std::unique_ptr<AudioBackend>(Log&)> audio;
  std::function<std::unique_ptr<LinkOpener>(Log&)> links;
};

/// Everything one run of the game owns, for any front end: the log, the
/// preference store, audio, the engine with the game installed and its
/// start scene loaded, scripted or recorded input and the built-in player.
class Session {
 public:
  /// Throws ContentError when the content or an input script is malformed,
  /// RunError when the log or the recording cannot be opened or the
  /// preference store's path names something that is not one. `startup` (may
  /// be null) is told the steps of the start.
  Session(const RunOptions& options, const GameHooks& hooks, const SessionBackends& backends,
          StartupReport* startup = nullptr);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Engine& engine() { return *engine_; }
  Log& log() { return *log_; }
  /// The workers of start-up work, or null (see SessionBackends::worker_threads).
  TaskRunner* tasks() { return tasks_.get(); }
  /// Whether the start-up work the session hands out (making the sounds) is over.
  [[nodiscard]] bool started_up() const;
  /// Runs one frame of `dt` game seconds (`real_dt` real seconds): queues the
  /// input due in it, steps the engine, renders the frame's sound when it goes
  /// to a file, then takes the screenshot asked for once game time reaches
  /// its moment. A scene that could not be loaded ends a run that ends on
  /// one (SessionBackends::end_on_scene_fault) as a quit does.
  void step(double dt, double real_dt);
  /// How long the engine's step took in the last frame (benchmarks).
  [[nodiscard]] std::chrono::duration<double> last_step_time() const { return last_step_time_; }
  /// Writes the dump and the sound file if asked for; returns the exit code: 1
  /// when a dump, a sound file, a screenshot, the recording, the log or the
  /// preference file asked for was not written, each with its line on
  /// standard error.
  int finish();

 private:
  void after_step();
  /// Logs a failure to write what the command line asked for (errors also
  /// reach standard error) and makes the run fail.
  void fail(const std::string& line);

  RunOptions options_;
  std::unique_ptr<TaskRunner> tasks_;
  std::unique_ptr<Log> log_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<AudioBackend> audio_;
  OfflineAudio* audio_file_ = nullptr;  ///< audio_ when the sound goes to a file
  std::unique_ptr<SoundBank> sounds_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<InputPlayer> player_;
  std::unique_ptr<InputRecorder> recorder_;
  std::unique_ptr<InputDriver> autoplayer_;
  std::chrono::duration<double> last_step_time_{};
  bool screenshot_due_ = false;
  bool end_on_scene_fault_ = false;
  bool failed_ = false;
};

/// The frames a run asks for: --frames, or --seconds at --fps; none for no limit.
[[nodiscard]] std::optional<std::uint64_t> frames_asked_for(const RunOptions& options);

}  // namespace platform
