#pragma once

// Platform-internal: uses SDL types. The header is spelled with its folder so
// that the tests, built without SDL's include path, can include this one too.
#include <SDL2/SDL_events.h>

#include <optional>

#include "platform/input/input.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// What one SDL event means to the game window.
struct WindowEvent {
  /// Pointer or key input; pointer positions are in window coordinates.
  std::optional<InputEvent> input;
  bool quit = false;
  bool toggle_full_screen = false;
};

/// Turns SDL events into the game's one pointer and its keys. Mouse and
/// touch are the same pointer: the first finger down is followed until it
/// lifts (other fingers are ignored meanwhile), and the mouse events SDL makes
/// up from touches are dropped so that a tap does not arrive twice. Escape (and
/// a phone's back button) is the back key; Tab, the arrows, Enter and Space
/// move and press the focus; F11 or Alt+Enter toggles full screen.
class SdlEventTranslator {
 public:
  /// `window_size` is the window's size in window coordinates (touch
  /// positions arrive as fractions of it).
  WindowEvent translate(const SDL_Event& event, Vec2 window_size);

 private:
  std::optional<SDL_FingerID> finger_;
};

}  // namespace platform
