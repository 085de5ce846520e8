/*
 * Reduces each SDL event to a pointer or key input, a quit or a full-screen toggle; anything else
 * becomes an empty WindowEvent. The only state kept between calls is the finger being followed. So
 * translate() must see the finger events even when the caller drops the result: after a missed
 * lift, finger_ would stay set and new touches would be ignored.
 */
#include "platform/frontend/sdl/sdl_event_translator.hpp"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

WindowEvent pointer(Kind kind, float x, float y) {
  return {.input = InputEvent{.kind = kind, .screen = {x, y}}};
}

WindowEvent quit() {
  WindowEvent event;
  event.quit = true;
  return event;
}

WindowEvent full_screen_toggle() {
  WindowEvent event;
  event.toggle_full_screen = true;
  return event;
}

using Key = InputEvent::Key;

/// The game's key for an SDL key: the back key, and the keys that move and
/// press the focus.
Key game_key(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    default:
      return Key::None;
  }
}

// Keys without a game meaning give an empty event, so Key::None is not passed on as input.
WindowEvent key_event(Kind kind, const SDL_KeyboardEvent& key) {
  const Key game = game_key(key.keysym.sym);
  if (game == Key::None) return {};
  const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
  return {.input = InputEvent{.kind = kind, .key = game, .shift = shift}};
}

bool is_full_screen_toggle(const SDL_KeyboardEvent& key) {
  if (key.keysym.sym == SDLK_F11) return true;
  const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
  return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

WindowEvent SdlEventTranslator::translate(const SDL_Event& event, Vec2 window_size) {
  switch (event.type) {
    case SDL_QUIT:
      return quit();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return {};
      const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp;
      return pointer(kind, static_cast<float>(b.x), static_cast<float>(b.y));
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return {};
      return pointer(Kind::PointerMove, static_cast<float>(event.motion.x),
                     static_cast<float>(event.motion.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      Kind kind = Kind::PointerMove;
      if (event.type == SDL_FINGERDOWN) {
        if (finger_) return {};
        finger_ = f.fingerId;
        kind = Kind::PointerDown;
      } else if (finger_ != f.fingerId) {
        // An empty finger_ also compares unequal, so motion and lifts end here when no finger is
        // followed.
        return {};
      } else if (event.type == SDL_FINGERUP) {
        finger_.reset();
        kind = Kind::PointerUp;
      }
      // Fractions become window coordinates, the same terms as the mouse: 0.5 across a window 800
      // wide gives x = 400.
      return pointer(kind, f.x * window_size.x, f.y * window_size.y);
    }
    case SDL_KEYDOWN:
      // A held key sends repeated key-downs; letting them through would flip full screen back and
      // forth.
      if (event.key.repeat != 0) return {};
      // Tested before the key mapping, because Enter with Alt held would otherwise arrive as
      // Key::Enter.
      if (is_full_screen_toggle(event.key)) return full_screen_toggle();
      return key_event(Kind::KeyDown, event.key);
    case SDL_KEYUP:
      return key_event(Kind::KeyUp, event.key);
    default:
      return {};
  }
}

}  // namespace platform
