#pragma once

namespace platform {

/// Requests a game makes of the device: orientation, full screen, cursor and
/// quitting. They are recorded here; a front end applies those that mean
/// something to it and ignores the rest.
class Display {
 public:
  enum class Orientation { Any, LandscapeLeft };

  void set_orientation(Orientation o) { orientation_ = o; }
  [[nodiscard]] Orientation orientation() const { return orientation_; }
  void set_full_screen(bool on) { full_screen_ = on; }
  [[nodiscard]] bool full_screen() const { return full_screen_; }
  void set_cursor_visible(bool on) { cursor_visible_ = on; }
  [[nodiscard]] bool cursor_visible() const { return cursor_visible_; }
  void request_quit() { quit_requested_ = true; }
  [[nodiscard]] bool quit_requested() const { return quit_requested_; }

 private:
  Orientation orientation_ = Orientation::Any;
  bool full_screen_ = false;
  bool cursor_visible_ = true;
  bool quit_requested_ = false;
};

}  // namespace platform
