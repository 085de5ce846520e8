#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/frontend/session.hpp"
#include "platform/render/camera.hpp"

namespace platform {

/// The game in an SDL window, for every front end that has one (the desktop
/// window, the browser page's canvas): SDL's video, the session, the window
/// and its renderer. A frame of play is the same in each: the window's events
/// reach the game in pixels of the output, the session steps, the window follows
/// the game's display requests, and the frame is drawn.
class GameWindow {
 public:
  /// Opens the window at options.width x options.height window coordinates,
  /// resizable, the session's engine at the window's size.
  /// Returns null, with the reason in `error`, when SDL cannot make or draw in
  /// a window; throws ContentError when the content is malformed.
  /// `front_end` names the front end in log lines.
  static std::unique_ptr<GameWindow> open(std::string_view front_end, const RunOptions& options,
                                          const GameHooks& hooks, const SessionBackends& backends,
                                          std::string& error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  Session& session();
  /// The edges of the window a notch, rounded corners or a home bar cover, in
  /// window coordinates; the game keeps its corner controls inside them from
  /// the next frame on. SDL 2 does not know them: the browser page tells them.
  void set_safe_insets(Camera::Insets window_insets);
  /// Runs one frame of `dt` game seconds that came `real_dt` real seconds
  /// after the last. False once the window was closed or the game quit; that
  /// frame is not drawn.
  bool run_frame(double dt, double real_dt);
  /// A frame in which the game holds still: the window's events are dropped,
  /// nothing moves, and the last frame is drawn again to fit the window.
  /// False once the window was closed.
  bool hold_frame();

 private:
  struct Parts;
  explicit GameWindow(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

/// The game step of a frame that took `real_dt` real seconds: real time, except
/// that after a stall (the window dragged, a slow disk, a tab in the
/// background) the game resumes instead of jumping ahead.
[[nodiscard]] double game_step(double real_dt);

}  // namespace platform
