#pragma once

#include <memory>
#include <string>

#include "platform/frontend/headless_runner.hpp"
#include "platform/frontend/run_options.hpp"

namespace platform {

class AudioBackend;
class Engine;
class InputDriver;
class InputPlayer;
class InputRecorder;
class LinkOpener;
class Log;
class OfflineAudio;
class PreferenceStore;
class SoundBank;
class SqlitePreferenceStore;

/// Everything one run of the game owns, for any front end: the log, the
/// preference store, audio, the engine with the game installed and its
/// start scene loaded, scripted or recorded input and the built-in player.
class Session {
 public:
  enum class Mode { Headless, Desktop };

  /// Throws ContentError when the content or an input script is malformed,
  /// RunError when the log or the recording cannot be opened.
  Session(const RunOptions& options, const GameHooks& hooks, Mode mode);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Engine& engine() { return *engine_; }
  Log& log() { return *log_; }
  /// Queues the input due in the frame about to run.
  void before_frame(double dt);
  /// Renders the frame's sound when it goes to a file; takes the screenshot
  /// asked for once game time reaches its moment.
  void after_frame();
  /// Writes the dump and the sound file if asked for; returns the exit code: 1
  /// when a dump, a sound file, a screenshot, the recording, the log or the
  /// preference file asked for was not written, each with its line on
  /// standard error.
  int finish();

 private:
  RunOptions options_;
  std::unique_ptr<Log> log_;
  std::unique_ptr<PreferenceStore> prefs_;
  const SqlitePreferenceStore* file_prefs_ = nullptr;  ///< prefs_ when it is kept in a file
  std::unique_ptr<AudioBackend> audio_;
  OfflineAudio* audio_file_ = nullptr;  ///< audio_ when the sound goes to a file
  std::unique_ptr<SoundBank> sounds_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<InputPlayer> player_;
  std::unique_ptr<InputRecorder> recorder_;
  std::unique_ptr<InputDriver> autoplayer_;
  /// Logs a failure to write what the command line asked for (errors also
  /// reach standard error) and makes the run fail.
  void fail(const std::string& line);

  bool screenshot_due_ = false;
  bool failed_ = false;
};

}  // namespace platform
