#pragma once

#include <memory>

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

/// Everything one run of the game owns, for any front end: the log, the
/// preference store, audio, the engine with the game installed and its
/// start scene loaded, scripted or recorded input and the built-in player.
class Session {
 public:
  enum class Mode { Headless, Desktop };

  /// Throws ContentError when the content or an input script is malformed.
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
  /// Writes the dump and the sound file if asked for; returns the exit code (1
  /// when a dump, a sound file or a screenshot asked for was not written).
  int finish();

 private:
  RunOptions options_;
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
  bool screenshot_due_ = false;
  bool screenshot_failed_ = false;
};

}  // namespace platform
