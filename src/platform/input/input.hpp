#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/vec.hpp"

namespace platform {

/// One thing the player did, as the front end (window, script) reports it.
/// Mouse and touch both arrive as the one pointer; positions are in screen
/// pixels, origin at the top left, y downwards. Keys are the back key and the
/// keys that move and press the focus (`shift` marks Shift+Tab).
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
  enum class Key { None, Escape, Tab, Left, Right, Up, Down, Enter, Space };
  Kind kind = Kind::PointerMove;
  Vec2 screen{};
  Key key = Key::None;
  bool shift = false;
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

/// A key's name in input scripts and recordings ("Escape", "Tab", "Left",
/// "Right", "Up", "Down", "Enter", "Space"), and back.
[[nodiscard]] std::string_view key_name(InputEvent::Key key);
[[nodiscard]] std::optional<InputEvent::Key> key_from_name(std::string_view name);

/// Input as behaviours see it during a frame: the pointer and the keys.
class Input {
 public:
  /// Queues an event for the next frame's input phase.
  void push(const InputEvent& event) { queued_.push_back(event); }

  [[nodiscard]] Vec2 pointer_screen() const { return pointer_; }
  [[nodiscard]] bool pointer_held() const { return held_; }
  [[nodiscard]] bool key_held(InputEvent::Key key) const { return state(key).held; }
  [[nodiscard]] bool key_pressed_this_frame(InputEvent::Key key) const {
    return state(key).pressed;
  }
  [[nodiscard]] bool key_released_this_frame(InputEvent::Key key) const {
    return state(key).released;
  }
  /// Pressed in this frame with Shift held (Shift+Tab).
  [[nodiscard]] bool key_pressed_with_shift(InputEvent::Key key) const {
    return state(key).pressed && state(key).shift;
  }

  /// Frame phase: takes the queued events, clearing last frame's key edges.
  std::vector<InputEvent> begin_frame();
  /// Applies one event to the state above (called in order by the engine).
  void apply(const InputEvent& event);
  /// Forgets the pointer and keys held, without an edge: their release went
  /// elsewhere (to a full-screen ad).
  void cancel();

 private:
  struct KeyState {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool shift = false;  ///< Shift was held when it went down
  };
  static constexpr std::size_t kKeyCount = static_cast<std::size_t>(InputEvent::Key::Space) + 1;
  [[nodiscard]] const KeyState& state(InputEvent::Key key) const {
    return keys_[static_cast<std::size_t>(key)];
  }

  std::vector<InputEvent> queued_;
  Vec2 pointer_{};
  bool held_ = false;
  std::array<KeyState, kKeyCount> keys_{};
};

}  // namespace platform
