#include "platform/frontend/web/web_runner.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>

#include "platform/audio/sdl/device_audio.hpp"
#include "platform/content/content_error.hpp"
#include "platform/engine/engine.hpp"
#include "platform/frontend/sdl/game_window.hpp"
#include "platform/frontend/web/page_bridge.hpp"
#include "platform/frontend/web/page_link_opener.hpp"
#include "platform/input/input.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/prefs/web/local_storage.hpp"
#include "platform/services/display.hpp"

namespace platform {
namespace {

constexpr double kMillisecondsPerSecond = 1000.0;
/// emscripten_set_main_loop: the browser's own pace (requestAnimationFrame).
constexpr int kBrowserFramePace = 0;
/// The scene a run opens on unless asked otherwise: the game's menu.
const int kOpeningScene = RunOptions{}.scene;

SessionBackends page_backends() {
  return {.log_echo = Log::Echo::Split,
          .prefs = [](Log& log) { return open_browser_preferences(log); },
          .audio = [](Log& log) { return DeviceAudio::open(log); },
          .links = [](Log& log) -> std::unique_ptr<LinkOpener> {
            return std::make_unique<PageLinkOpener>(log);
          }};
}

double now_seconds() {
  return emscripten_get_now() / kMillisecondsPerSecond;
}

/// The game in the page, one browser frame at a time.
class PageGame {
 public:
  PageGame(std::unique_ptr<GameWindow> window, const PageOptions& options)
      : window_(std::move(window)),
        run_step_(1.0 / options.run.fps),
        frame_limit_(frames_asked_for(options.run)) {
    if (options.fixed_step) fixed_step_ = run_step_;
  }

  /// Runs one browser frame; false once the game has quit.
  bool frame() {
    const double now = now_seconds();
    const double real_dt = now - last_frame_;
    last_frame_ = now;
    // Asked every frame: the page's "turn me" picture follows the answer.
    window_->set_safe_insets(page::safe_insets());  // CSS pixels are the window's units
    if (page::waiting_for_landscape()) return window_->hold_frame();
    if (frame_limit_ && stats_.frames >= *frame_limit_) {
      // Held still (?frames=0 holds the start): the frame shown is the game's.
      if (!window_->hold_frame()) return false;
    } else {
      press_back_key(page::take_back_presses());
      const double dt = fixed_step_ ? *fixed_step_ : game_step(real_dt);
      if (!window_->run_frame(dt, real_dt)) return false;
      stats_.frames += 1;
      stats_.step_seconds += window_->session().last_step_time().count();
    }
    if (!first_frame_drawn_) {
      first_frame_drawn_ = true;
      page::first_frame_drawn();
    }
    show_storage_notice();
    return true;
  }

  /// Runs `frames` frames back to back, without drawing, at the run's step;
  /// returns the time their engine steps took (a benchmark of the step).
  double run_frames(std::uint64_t frames) {
    Session& session = window_->session();
    double seconds = 0;
    for (std::uint64_t i = 0; i < frames && !engine().display().quit_requested(); ++i) {
      session.step(run_step_, run_step_);
      seconds += session.last_step_time().count();
    }
    return seconds;
  }

  void finish() { window_->session().finish(); }
  Engine& engine() { return window_->session().engine(); }
  [[nodiscard]] const PageFrameStats& stats() const { return stats_; }

 private:
  /// A parent learns on the scene the game opens on (its menu) that the
  /// browser keeps no progress; in play the child is not distracted by it.
  void show_storage_notice() {
    const bool shown = engine().prefs().failed() && engine().scene() == kOpeningScene;
    if (shown == storage_notice_shown_) return;
    storage_notice_shown_ = shown;
    page::show_storage_notice(shown);
  }

  /// The browser's back gesture is the game's back key: pressed and let go.
  void press_back_key(int times) {
    Input& input = engine().input();
    for (int i = 0; i < times; ++i) {
      input.push({.kind = InputEvent::Kind::KeyDown, .key = InputEvent::Key::Escape});
      input.push({.kind = InputEvent::Kind::KeyUp, .key = InputEvent::Key::Escape});
    }
  }

  std::unique_ptr<GameWindow> window_;
  double run_step_;
  std::optional<double> fixed_step_;
  std::optional<std::uint64_t> frame_limit_;
  double last_frame_ = now_seconds();
  PageFrameStats stats_;
  bool first_frame_drawn_ = false;
  bool storage_notice_shown_ = false;
};

std::unique_ptr<PageGame>& page_game() {
  static std::unique_ptr<PageGame> game;
  return game;
}

void run_browser_frame() {
  std::unique_ptr<PageGame>& game = page_game();
  if (game->frame()) return;
  emscripten_cancel_main_loop();
  game->finish();
  // Closes the window, the sound and SDL before the page takes over.
  game.reset();
  page::show_end();
}

}  // namespace

void start_in_page(const PageOptions& options, const GameHooks& hooks) {
  RunOptions run = options.run;
  const Vec2 window = page::window_size();
  run.width = std::max(1, static_cast<int>(std::lround(window.x)));
  run.height = std::max(1, static_cast<int>(std::lround(window.y)));
  try {
    std::string error;
    auto game_window = GameWindow::open("Browser", run, hooks, page_backends(), error);
    if (!game_window) {
      std::cerr << "pool-cleanup: " << error << '\n';
      page::show_failure();
      return;
    }
    page_game() = std::make_unique<PageGame>(std::move(game_window), options);
    page::game_started();
  } catch (const ContentError& e) {
    std::cerr << "pool-cleanup: " << e.what() << '\n';
    page::show_failure();
    return;
  }
  emscripten_set_main_loop(run_browser_frame, kBrowserFramePace, false);
}

Engine* page_engine() {
  const std::unique_ptr<PageGame>& game = page_game();
  return game ? &game->engine() : nullptr;
}

double run_page_frames(std::uint64_t frames) {
  const std::unique_ptr<PageGame>& game = page_game();
  return game ? game->run_frames(frames) : 0;
}

PageFrameStats page_frame_stats() {
  const std::unique_ptr<PageGame>& game = page_game();
  return game ? game->stats() : PageFrameStats{};
}

}  // namespace platform
