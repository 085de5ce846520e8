/*
 * Builds one run of the game from its options, steps it, and turns anything that went wrong into
 * an exit code. The constructor makes the log before the services that take it, then the engine,
 * which gets plain pointers to services the session owns. Each step() feeds scripted input and the
 * built-in player before the engine moves, then calls after_step() for sound, scene faults and the
 * screenshot. finish() belongs at the end of the run and calls after_step() once more. Failures
 * gather in failed_, which is not cleared again, so a single one decides the result.
 */
#include "platform/frontend/session.hpp"

#include <cmath>
#include <iostream>

#include "platform/ads/ad_network_options.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/audio/offline_audio.hpp"
#include "platform/audio/sound_bank.hpp"
#include "platform/base/log.hpp"
#include "platform/content/content_error.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/engine_config.hpp"
#include "platform/engine/input_driver.hpp"
#include "platform/frontend/run_error.hpp"
#include "platform/frontend/startup_report.hpp"
#include "platform/frontend/state_dump.hpp"
#include "platform/input/focus.hpp"
#include "platform/input/input_script.hpp"
#include "platform/prefs/not_a_store_error.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/sdl/screenshot.hpp"
#include "platform/services/display.hpp"
#include "platform/services/link_opener.hpp"
#include "platform/tasks/task_runner.hpp"
#include "platform/time/time_reached.hpp"

namespace platform {

// Members are destroyed in reverse order of declaration, so the engine goes before the sounds,
// links, preferences and log it points to. Keep those services declared ahead of engine_ in the
// class.
Session::Session(const RunOptions& options, const GameHooks& hooks, const SessionBackends& backends,
                 StartupReport* startup)
    : options_(options), end_on_scene_fault_(backends.end_on_scene_fault || options.autoplay) {
  const auto mark = [startup](const char* what) {
    if (startup != nullptr) startup->mark(what);
  };
  // Stays null without worker threads; the sound bank is then given no runner and makes its sounds
  // in place.
  if (backends.worker_threads) tasks_ = std::make_unique<TaskRunner>();
  try {
    log_ = std::make_unique<Log>(Log::Options{
        .file = options.log_file.string(), .echo = backends.log_echo, .keep_lines = false});
  } catch (const LogFileError& e) {
    throw RunError(std::string("--log: ") + e.what());
  }
  try {
    prefs_ = backends.prefs ? backends.prefs(*log_) : std::make_unique<MemoryPreferenceStore>();
  } catch (const NotAPreferenceStore& e) {
    // Blames the option only when a path was given; otherwise the store is the front end's own
    // choice.
    throw RunError((options.prefs_file.empty() ? "preferences: " : "--prefs: ") +
                   std::string(e.what()));
  }
  mark("log and preference store");
  if (!options.audio_out.empty()) {
    auto file = std::make_unique<OfflineAudio>(options.audio_out, *log_);
    // Kept before the move, because after_step() and finish() need the OfflineAudio type while
    // audio_ owns the object.
    audio_file_ = file.get();
    audio_ = std::move(file);
  } else {
    audio_ = backends.audio ? backends.audio(*log_) : std::make_unique<SilentAudio>();
  }
  mark("sound device");
  sounds_ = std::make_unique<SoundBank>(options.content_dir, *audio_, tasks_.get());
  mark(tasks_ ? "sound recipes read (the clips are made on workers from the first frame)"
              : "sounds made");
  links_ = backends.links ? backends.links(*log_) : std::make_unique<LoggingLinkOpener>(*log_);

  // The camera covers the whole output, as in the window.
  EngineConfig config{.content_dir = options.content_dir,
                      .seed = options.seed,
                      .screen_width = options.width,
                      .screen_height = options.height,
                      .ads = simulated_ad_settings(options.ads, options.seed),
                      .language = options.language,
                      .system_languages = options.system_languages};
  EngineServices services{.log = log_.get(),
                          .prefs = prefs_.get(),
                          .audio = sounds_.get(),
                          .links = links_.get(),
                          .clip_length = [this](std::string_view clip) {
                            // The engine keeps to this session through the captured pointer, so
                            // the session must stay at one address; its deleted copy operations
                            // also rule out moving it.
                            return sounds_->clip_length(std::string(clip));
                          }};
  engine_ = std::make_unique<Engine>(config, services);
  if (hooks.install) hooks.install(*engine_);

  if (!options.input_file.empty()) {
    player_ = std::make_unique<InputPlayer>(read_input_script(options.input_file));
  }
  if (!options.record_file.empty()) {
    recorder_ = std::make_unique<InputRecorder>(options.record_file);
    // Checked at once, so that a path that cannot be opened stops the run before any play. Writes
    // that fail later are reported by finish().
    if (!recorder_->ok()) {
      throw RunError("--record: cannot open " + options.record_file.string() + " for writing");
    }
    engine_->set_input_observer(
        [this](const InputEvent& e, const GameTime& t) { recorder_->record(e, t); });
  }
  if (options.autoplay && hooks.make_autoplayer) autoplayer_ = hooks.make_autoplayer();
  // The flag turns scanning on for this run; without it the game's own
  // stored setting (applied at install) holds.
  if (options.scan) engine_->focus().set_scanning(true);
  // Comes after the hooks, the recorder's observer and the scanning flag, so that they are in
  // place when the first scene loads.
  engine_->load_scene_now(options.scene);
  mark("engine and first scene");
  screenshot_due_ = !options.screenshot_file.empty();
}

Session::~Session() = default;

bool Session::started_up() const {
  return sounds_->all_handed_over();
}

void Session::step(double dt, double real_dt) {
  sounds_->hand_over_finished();
  const GameTime& t = engine_->time();
  // The engine's clock still shows the last frame here, so the player is told the frame about to
  // run: after frame 9 at 0.15 s, a dt of 0.01 asks for input due by frame 10 and 0.16 s.
  if (player_) player_->feed(engine_->input(), engine_->camera(), t.frame + 1, t.time + dt);
  if (autoplayer_) autoplayer_->before_frame(*engine_);
  // Only the engine's step is timed; feeding input, rendering sound and saving a screenshot stay
  // out of the benchmark.
  const auto started = std::chrono::steady_clock::now();
  engine_->step(dt, real_dt);
  last_step_time_ = std::chrono::steady_clock::now() - started;
  after_step();
}

void Session::after_step() {
  if (audio_file_ != nullptr) audio_file_->render_until(engine_->time().time);
  if (end_on_scene_fault_ && engine_->scene_fault()) {
    // The error line is in the log already.
    failed_ = true;
    // Asking for a quit does not end this call: a screenshot due at this moment is still taken
    // below.
    engine_->display().request_quit();
  }
  if (!screenshot_due_ || !time_reached(engine_->time().time, options_.screenshot_at)) return;
  // Cleared before the attempt, so a failed write is neither repeated on the next frame nor
  // reported again by finish() as a run that ended too early.
  screenshot_due_ = false;
  if (const auto error =
          save_screenshot(*engine_, options_.screenshot_file, options_.width, options_.height)) {
    fail("--screenshot: cannot write " + options_.screenshot_file.string() + ": " + *error);
  }
}

int Session::finish() {
  if (!options_.dump_file.empty()) {
    if (const auto error = write_state_dump(*engine_, options_.dump_file)) {
      fail("--dump: cannot write " + options_.dump_file.string() + ": " + *error);
    }
  }
  after_step();  // a run of no frames still shows its start at game time 0
  if (screenshot_due_) {
    fail("--screenshot: the run ended at game time " + std::to_string(engine_->time().time) +
         " s, before " + std::to_string(options_.screenshot_at) + " s; nothing written to " +
         options_.screenshot_file.string());
  }
  // The sound file and the store have logged why already.
  if (audio_file_ != nullptr && !audio_file_->finish()) failed_ = true;
  if (recorder_ && !recorder_->ok()) {
    fail("--record: the recording in " + options_.record_file.string() +
         " is incomplete: a write failed");
  }
  if (prefs_->failed()) failed_ = true;
  // Flushed before asking for the error, so that lines still waiting to be written count too. The
  // failures above have been logged by now.
  log_->flush();
  if (const auto error = log_->file_error()) {
    // The log itself cannot carry this one.
    std::cerr << "pool-cleanup: --log: lines were lost in " << options_.log_file.string() << ": "
              << *error << '\n';
    failed_ = true;
  }
  return failed_ ? 1 : 0;
}

void Session::fail(const std::string& line) {
  log_->error(line);
  failed_ = true;
}

std::optional<std::uint64_t> frames_asked_for(const RunOptions& options) {
  if (options.seconds) {
    // Seconds win over a frame count when both are given. Rounding matters because the product can
    // fall just short of a whole number: 0.29 s at 100 fps may give 28.999..., which truncation
    // would turn into 28 frames instead of 29.
    return static_cast<std::uint64_t>(std::llround(*options.seconds * options.fps));
  }
  return options.frames;
}

}  // namespace platform
