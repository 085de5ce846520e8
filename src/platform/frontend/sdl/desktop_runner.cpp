#include "platform/frontend/sdl/desktop_runner.hpp"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/frontend/letterbox.hpp"
#include "platform/frontend/run_error.hpp"
#include "platform/frontend/sdl/sdl_event_translator.hpp"
#include "platform/frontend/session.hpp"
#include "platform/render/sdl/renderer.hpp"
#include "platform/render/sdl/sdl_color.hpp"
#include "platform/render/sdl/sdl_handles.hpp"

namespace platform {
namespace {

constexpr const char* kWindowTitle = "Pool Cleanup";
/// The longest game step one frame may take: after a stall (the window being
/// dragged, a slow disk) the game resumes instead of jumping ahead.
constexpr double kLongestFrameSeconds = 0.1;
/// Where the driver gives no vsync (a virtual display), frames are paced to
/// this length instead of spinning the CPU.
constexpr double kShortestFrameSeconds = 1.0 / 60.0;
constexpr double kMillisecondsPerSecond = 1000.0;

/// SDL's video and event subsystems for the life of the window. SDL itself is
/// shut down last, after the session has closed its audio.
class VideoSystem {
 public:
  VideoSystem() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0) {}
  ~VideoSystem() { SDL_Quit(); }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  [[nodiscard]] bool ok() const { return ok_; }

 private:
  bool ok_;
};

/// Makes the window follow the game's requests to the display.
class DisplayApplier {
 public:
  explicit DisplayApplier(SDL_Window* window) : window_(window) {}

  void apply(const Display& display, Log& log) {
    if (display.full_screen() != full_screen_) {
      full_screen_ = display.full_screen();
      if (SDL_SetWindowFullscreen(window_, full_screen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log.error(std::string("Desktop: full screen could not be changed: ") + SDL_GetError());
      }
    }
    if (display.cursor_visible() != cursor_visible_) {
      cursor_visible_ = display.cursor_visible();
      SDL_ShowCursor(cursor_visible_ ? SDL_ENABLE : SDL_DISABLE);
    }
  }

 private:
  SDL_Window* window_;
  bool full_screen_ = false;
  bool cursor_visible_ = true;
};

sdl::Renderer make_renderer(SDL_Window* window) {
  sdl::Renderer renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  return renderer;
}

/// The window's size in window coordinates, its output in pixels, and the
/// view letterboxed into that output.
struct Layout {
  Vec2 window_size;
  Vec2 pixel_ratio{1, 1};
  Viewport view;
};

Layout measure(SDL_Window* window, SDL_Renderer* renderer) {
  int window_w = 1;
  int window_h = 1;
  int output_w = 1;
  int output_h = 1;
  SDL_GetWindowSize(window, &window_w, &window_h);
  if (SDL_GetRendererOutputSize(renderer, &output_w, &output_h) != 0) {
    output_w = window_w;
    output_h = window_h;
  }
  Layout layout;
  layout.window_size = {static_cast<float>(std::max(window_w, 1)),
                        static_cast<float>(std::max(window_h, 1))};
  layout.pixel_ratio = {static_cast<float>(output_w) / layout.window_size.x,
                        static_cast<float>(output_h) / layout.window_size.y};
  layout.view = letterbox(output_w, output_h, Camera::kDefaultAspect);
  return layout;
}

bool is_pointer(InputEvent::Kind kind) {
  return kind == InputEvent::Kind::PointerDown || kind == InputEvent::Kind::PointerMove ||
         kind == InputEvent::Kind::PointerUp;
}

class DesktopLoop {
 public:
  DesktopLoop(const RunOptions& options, Session& session, SDL_Window* window,
              SDL_Renderer* renderer)
      : options_(options),
        session_(session),
        engine_(session.engine()),
        window_(window),
        sdl_renderer_(renderer),
        renderer_(engine_, renderer),
        display_(window) {}

  /// Runs frames until a quit; returns how many were drawn and over how long.
  void run() {
    const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 started = SDL_GetPerformanceCounter();
    Uint64 last = started;
    bool running = true;
    while (running) {
      const Layout layout = measure(window_, sdl_renderer_);
      engine_.camera().set_screen_size(layout.view.width, layout.view.height);
      running = poll_events(layout);
      if (!running) break;
      const Uint64 now = SDL_GetPerformanceCounter();
      const double real_dt = static_cast<double>(now - last) / ticks_per_second;
      last = now;
      const double dt = std::min(real_dt, kLongestFrameSeconds);
      session_.before_frame(dt);
      engine_.step(dt, real_dt);
      session_.after_frame();
      if (engine_.display().quit_requested()) break;
      display_.apply(engine_.display(), engine_.log());
      draw(layout.view);
      pace(now, ticks_per_second);
      ++frames_;
      seconds_ = static_cast<double>(SDL_GetPerformanceCounter() - started) / ticks_per_second;
      if (options_.quit_after && seconds_ >= *options_.quit_after) close_window();
    }
    engine_.log().info("Desktop: rendered " + std::to_string(frames_) + " frames in " +
                       std::to_string(seconds_) + " s");
  }

  /// Sleeps out the rest of a frame that took less than the shortest frame.
  static void pace(Uint64 frame_start, double ticks_per_second) {
    const double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - frame_start) / ticks_per_second;
    if (spent < kShortestFrameSeconds) {
      SDL_Delay(static_cast<Uint32>((kShortestFrameSeconds - spent) * kMillisecondsPerSecond));
    }
  }

 private:
  /// Feeds the frame's window events to the game; false once the window closes.
  bool poll_events(const Layout& layout) {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event) != 0) {
      WindowEvent meant = translator_.translate(event, layout.window_size);
      if (meant.quit) open = false;
      if (meant.toggle_full_screen) {
        engine_.display().set_full_screen(!engine_.display().full_screen());
      }
      if (!meant.input) continue;
      if (is_pointer(meant.input->kind)) {
        meant.input->screen = window_to_view(meant.input->screen, layout.view, layout.pixel_ratio);
      }
      engine_.input().push(*meant.input);
    }
    return open;
  }

  void draw(const Viewport& view) {
    SDL_RenderSetViewport(sdl_renderer_, nullptr);
    const SDL_Color bars = sdl_color(kBarColor);
    SDL_SetRenderDrawColor(sdl_renderer_, bars.r, bars.g, bars.b, bars.a);
    SDL_RenderClear(sdl_renderer_);
    const SDL_Rect rect{view.x, view.y, view.width, view.height};
    SDL_RenderSetViewport(sdl_renderer_, &rect);
    renderer_.draw();
    SDL_RenderPresent(sdl_renderer_);
  }

  /// Closes the window the way its close button does.
  static void close_window() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }

  const RunOptions& options_;
  Session& session_;
  Engine& engine_;
  SDL_Window* window_;
  SDL_Renderer* sdl_renderer_;
  Renderer renderer_;
  DisplayApplier display_;
  SdlEventTranslator translator_;
  std::uint64_t frames_ = 0;
  double seconds_ = 0;
};

int fail(const std::string& what) {
  std::cerr << "pool-cleanup: " << what << ": " << SDL_GetError() << '\n';
  return 1;
}

}  // namespace

int run_desktop(const RunOptions& options, const GameHooks& hooks) {
  const VideoSystem video;
  if (!video.ok()) return fail("the video system does not start");
  return run_reporting_faults([&] {
    // The engine starts at the view's size; each frame then follows the window.
    RunOptions start = options;
    const Viewport first = letterbox(options.width, options.height, Camera::kDefaultAspect);
    start.width = first.width;
    start.height = first.height;
    Session session(start, hooks, Session::Mode::Desktop);
    const sdl::Window window(SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED,
                                              SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) return fail("cannot open the game window");
    const sdl::Renderer renderer = make_renderer(window.get());
    if (!renderer) return fail("cannot draw in the game window");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    session.log().info(std::string("Desktop: window ") + std::to_string(options.width) + "x" +
                       std::to_string(options.height) + ", drawing with " + info.name);
    {
      DesktopLoop loop(options, session, window.get(), renderer.get());
      loop.run();
    }
    return session.finish();
  });
}

}  // namespace platform
