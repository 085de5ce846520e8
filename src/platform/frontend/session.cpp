#include "platform/frontend/session.hpp"

#include <cmath>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/sound_bank.hpp"
#include "platform/content/content_error.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/frontend/input_driver.hpp"
#include "platform/frontend/state_dump.hpp"
#include "platform/input/input_script.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/render/sdl/screenshot.hpp"
#include "platform/services/link_opener.hpp"

namespace platform {

Session::Session(const RunOptions& options, const GameHooks& hooks, const SessionBackends& backends)
    : options_(options) {
  log_ = std::make_unique<Log>(Log::Options{
      .file = options.log_file.string(), .echo = backends.log_echo, .keep_lines = false});
  prefs_ = backends.prefs ? backends.prefs(*log_) : std::make_unique<MemoryPreferenceStore>();
  audio_ = backends.audio ? backends.audio(*log_) : std::make_unique<SilentAudio>();
  sounds_ = std::make_unique<SoundBank>(options.content_dir, *audio_);
  links_ = backends.links ? backends.links(*log_) : std::make_unique<LoggingLinkOpener>(*log_);

  EngineConfig config{.content_dir = options.content_dir,
                      .seed = options.seed,
                      .screen_width = options.width,
                      .screen_height = options.height};
  EngineServices services{.log = log_.get(),
                          .prefs = prefs_.get(),
                          .audio = audio_.get(),
                          .links = links_.get(),
                          .clip_length = [this](std::string_view clip) {
                            return sounds_->clip_length(std::string(clip));
                          }};
  engine_ = std::make_unique<Engine>(config, services);
  if (hooks.install) hooks.install(*engine_);

  if (!options.input_file.empty()) {
    player_ = std::make_unique<InputPlayer>(read_input_script(options.input_file));
  }
  if (!options.record_file.empty()) {
    recorder_ = std::make_unique<InputRecorder>(options.record_file);
    if (!recorder_->ok()) throw ContentError(options.record_file.string() + ": cannot be written");
    engine_->set_input_observer(
        [this](const InputEvent& e, const GameTime& t) { recorder_->record(e, t); });
  }
  if (options.autoplay && hooks.make_autoplayer) autoplayer_ = hooks.make_autoplayer();
  engine_->load_scene_now(options.scene);
  screenshot_due_ = !options.screenshot_file.empty();
}

Session::~Session() = default;

void Session::step(double dt, double real_dt) {
  const GameTime& t = engine_->time();
  if (player_) player_->feed(engine_->input(), engine_->camera(), t.frame + 1, t.time + dt);
  if (autoplayer_) autoplayer_->before_frame(*engine_);
  const auto started = std::chrono::steady_clock::now();
  engine_->step(dt, real_dt);
  last_step_time_ = std::chrono::steady_clock::now() - started;
  take_screenshot_if_due();
}

void Session::take_screenshot_if_due() {
  // Game time adds up a fixed step per frame, so allow for rounding when it
  // lands exactly on the moment asked for.
  constexpr double kTimeTolerance = 1e-6;
  if (!screenshot_due_ || engine_->time().time + kTimeTolerance < options_.screenshot_at) return;
  screenshot_due_ = false;
  screenshot_failed_ = !save_screenshot(*engine_, options_.screenshot_file);
}

int Session::finish() {
  int code = 0;
  if (!options_.dump_file.empty() && !write_state_dump(*engine_, options_.dump_file)) code = 1;
  take_screenshot_if_due();  // a run of no frames still shows its start at game time 0
  if (screenshot_due_) {
    log_->error("Screenshot: the run ended at game time " + std::to_string(engine_->time().time) +
                " s, before " + std::to_string(options_.screenshot_at) + " s; nothing written");
    code = 1;
  }
  if (screenshot_failed_) code = 1;
  log_->flush();
  return code;
}

std::optional<std::uint64_t> frames_asked_for(const RunOptions& options) {
  if (options.seconds) {
    return static_cast<std::uint64_t>(std::llround(*options.seconds * options.fps));
  }
  return options.frames;
}

}  // namespace platform
