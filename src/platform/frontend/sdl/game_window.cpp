#include "platform/frontend/sdl/game_window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/frontend/sdl/free_memory.hpp"
#include "platform/frontend/sdl/sdl_event_translator.hpp"
#include "platform/frontend/startup_report.hpp"
#include "platform/locale/texts.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/sdl/picture_cache.hpp"
#include "platform/render/sdl/picture_prefetch.hpp"
#include "platform/render/sdl/renderer.hpp"
#include "platform/render/sdl/sdl_color.hpp"
#include "platform/render/sdl/sdl_handles.hpp"
#include "platform/render/sdl/svg_picture.hpp"
#include "platform/services/display.hpp"

namespace platform {
namespace {

/// The catalogue id of the window's title: the game's name in the player's language.
constexpr std::string_view kWindowTitleText = "app.name";
/// The window's icon, in the content folder.
constexpr const char* kIconFile = "icon.svg";
/// Its size in pixels: desktops show window icons at 16 to 64.
constexpr int kIconSize = 64;
/// The longest game step one frame may take.
constexpr double kLongestFrameSeconds = 0.1;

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
        log.error(std::string("Window: full screen could not be changed: ") + SDL_GetError());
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

/// The window's size in window coordinates and its output in pixels, which
/// the game's camera covers whole.
struct Layout {
  Vec2 window_size;
  Vec2 pixel_ratio{1, 1};
  int output_width = 1;
  int output_height = 1;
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
  layout.output_width = std::max(output_w, 1);
  layout.output_height = std::max(output_h, 1);
  return layout;
}

bool is_pointer(InputEvent::Kind kind) {
  return kind == InputEvent::Kind::PointerDown || kind == InputEvent::Kind::PointerMove ||
         kind == InputEvent::Kind::PointerUp;
}

/// Names the window's class as its desktop entry does, so that the desktop
/// shows the entry's name and icon for it. SDL reads the X11 class and the
/// Wayland app id from the environment when its video starts; a value the
/// user set is kept. Called before the session starts any thread.
void name_window_class(const std::string& window_class) {
  if (window_class.empty()) return;
  for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
    setenv(variable, window_class.c_str(), 0);
  }
}

/// Gives the window the content's icon; without it the window keeps the
/// system's, and the log says why.
void set_window_icon(SDL_Window* window, const std::filesystem::path& content_dir, Log& log) {
  const std::filesystem::path file = content_dir / kIconFile;
  const sdl::Surface icon = rasterise_svg_to_fit(read_picture_file(file), {kIconSize, kIconSize});
  if (!icon) {
    log.error("Window: no icon, " + file.string() + " cannot be read");
    return;
  }
  SDL_SetWindowIcon(window, icon.get());
}

}  // namespace

struct GameWindow::Parts {
  // In this order so that they go in the reverse: the drawing before its
  // window, the window before the session's audio, SDL itself last.
  StartupReport startup;
  /// Prints the start-up report after the first frame shown (--startup-report).
  bool report_startup = false;
  /// The memory start-up work freed has gone back to the system.
  bool memory_returned = false;
  VideoSystem video;
  std::optional<Session> session;
  sdl::Window window;
  sdl::Renderer sdl_renderer;
  std::optional<Renderer> renderer;
  std::optional<DisplayApplier> display;
  SdlEventTranslator translator;
  Camera::Insets safe_insets;  ///< in window coordinates

  /// Gives the camera the output's size and its safe insets in output pixels.
  void fit_camera(const Layout& layout) {
    Camera& camera = session->engine().camera();
    camera.set_screen_size(layout.output_width, layout.output_height);
    camera.set_safe_insets({.left = safe_insets.left * layout.pixel_ratio.x,
                            .top = safe_insets.top * layout.pixel_ratio.y,
                            .right = safe_insets.right * layout.pixel_ratio.x,
                            .bottom = safe_insets.bottom * layout.pixel_ratio.y});
  }

  /// Feeds the frame's window events to the game (or drops them); false once
  /// the window closes.
  bool poll_events(const Layout& layout, bool to_game) {
    Engine& engine = session->engine();
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event) != 0) {
      // Dropped events still pass the translator, which follows the finger.
      WindowEvent meant = translator.translate(event, layout.window_size);
      if (meant.quit) open = false;
      if (!to_game) continue;
      if (meant.toggle_full_screen) {
        engine.display().set_full_screen(!engine.display().full_screen());
      }
      if (!meant.input) continue;
      if (is_pointer(meant.input->kind)) {
        meant.input->screen = window_to_output(meant.input->screen, layout.pixel_ratio);
      }
      engine.input().push(*meant.input);
    }
    return open;
  }

  void draw() {
    SDL_Renderer* target = sdl_renderer.get();
    // SDL gives finger positions as fractions of the renderer's viewport, so
    // it stays the whole window: fingers arrive in window terms like the
    // mouse.
    SDL_RenderSetViewport(target, nullptr);
    const SDL_Color clear = sdl_color(kClearColor);
    SDL_SetRenderDrawColor(target, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(target);
    renderer->draw();
    SDL_RenderPresent(target);
  }
};

std::unique_ptr<GameWindow> GameWindow::open(std::string_view front_end, const RunOptions& options,
                                             const GameHooks& hooks,
                                             const SessionBackends& backends, std::string& error) {
  name_window_class(options.window_class);
  auto parts = std::make_unique<Parts>();
  const auto failed = [&error](const char* what) {
    error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  StartupReport& startup = parts->startup;
  if (!parts->video.ok()) return failed("the video system does not start");
  startup.mark("video system");
  // The engine starts at the window's size; each frame then follows it.
  parts->session.emplace(options, hooks, backends, &startup);
  // The first frame's pictures are made on workers while the window opens.
  std::unique_ptr<PicturePrefetch> prefetch;
  if (TaskRunner* tasks = parts->session->tasks()) {
    std::shared_ptr<const PictureCache> cache;
    if (!backends.picture_cache.empty()) {
      cache = std::make_shared<const PictureCache>(backends.picture_cache);
    }
    prefetch = std::make_unique<PicturePrefetch>(parts->session->engine(), *tasks, cache);
    startup.mark("first frame's pictures handed to workers");
  }
  const std::string title = parts->session->engine().texts().text(kWindowTitleText);
  parts->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!parts->window) return failed("cannot open the game window");
  set_window_icon(parts->window.get(), options.content_dir, parts->session->log());
  startup.mark("window");
  parts->sdl_renderer = make_renderer(parts->window.get());
  if (!parts->sdl_renderer) return failed("cannot draw in the game window");
  startup.mark("renderer");
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(parts->sdl_renderer.get(), &info);
  parts->session->log().info(std::string(front_end) + ": window " + std::to_string(options.width) +
                             "x" + std::to_string(options.height) + ", drawing with " + info.name);
  parts->renderer.emplace(parts->session->engine(), parts->sdl_renderer.get(), std::move(prefetch));
  parts->display.emplace(parts->window.get());
  parts->report_startup = options.startup_report;
  return std::unique_ptr<GameWindow>(new GameWindow(std::move(parts)));
}

GameWindow::GameWindow(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

GameWindow::~GameWindow() = default;

Session& GameWindow::session() {
  return *parts_->session;
}

void GameWindow::set_safe_insets(Camera::Insets window_insets) {
  parts_->safe_insets = window_insets;
}

bool GameWindow::run_frame(double dt, double real_dt) {
  Engine& engine = parts_->session->engine();
  const Layout layout = measure(parts_->window.get(), parts_->sdl_renderer.get());
  parts_->fit_camera(layout);
  if (!parts_->poll_events(layout, true)) return false;
  parts_->session->step(dt, real_dt);
  if (!parts_->memory_returned && parts_->session->started_up()) {
    return_free_memory();
    parts_->memory_returned = true;
  }
  if (engine.display().quit_requested()) return false;
  parts_->display->apply(engine.display(), engine.log());
  if (parts_->report_startup) parts_->startup.mark("first step of the game");
  parts_->draw();
  if (parts_->report_startup) {
    parts_->startup.mark("first frame drawn and presented");
    parts_->startup.print(std::cout);
    parts_->report_startup = false;
  }
  return true;
}

bool GameWindow::hold_frame() {
  const Layout layout = measure(parts_->window.get(), parts_->sdl_renderer.get());
  parts_->fit_camera(layout);
  if (!parts_->poll_events(layout, false)) return false;
  parts_->draw();
  return true;
}

double game_step(double real_dt) {
  return std::min(real_dt, kLongestFrameSeconds);
}

}  // namespace platform
