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

WindowEvent back_key(Kind kind) {
  return {.input = InputEvent{.kind = kind, .key = InputEvent::Key::Escape}};
}

bool is_back_key(SDL_Keycode key) {
  return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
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
        return {};
      } else if (event.type == SDL_FINGERUP) {
        finger_.reset();
        kind = Kind::PointerUp;
      }
      return pointer(kind, f.x * window_size.x, f.y * window_size.y);
    }
    case SDL_KEYDOWN:
      if (event.key.repeat != 0) return {};
      if (is_back_key(event.key.keysym.sym)) return back_key(Kind::KeyDown);
      if (is_full_screen_toggle(event.key)) return full_screen_toggle();
      return {};
    case SDL_KEYUP:
      if (is_back_key(event.key.keysym.sym)) return back_key(Kind::KeyUp);
      return {};
    default:
      return {};
  }
}

}  // namespace platform
