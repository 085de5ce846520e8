// SDL events as the game sees them: one pointer from mouse and touch, the back key
// and the keys that move and press the focus.
#include "platform/frontend/sdl/sdl_event_translator.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using Kind = InputEvent::Kind;
// SDL gives finger positions as fractions of the window, so a touch at 0.5, 0.5 must come out as
// 500, 250. The unequal sides would show up a mix-up of width and height.
constexpr Vec2 kWindow{1000, 500};

// The default `which` stands for an ordinary mouse. Passing SDL_TOUCH_MOUSEID instead marks an
// event that SDL made up from a touch.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

// One translator reads the whole list, because which finger is the pointer has to be remembered
// from one event to the next. Events that mean nothing to the game add nothing to the result, so
// its size also checks what was dropped.
std::vector<InputEvent> inputs(const std::vector<SDL_Event>& events) {
  SdlEventTranslator translator;
  std::vector<InputEvent> out;
  for (const auto& e : events) {
    if (auto meant = translator.translate(e, kWindow).input) out.push_back(*meant);
  }
  return out;
}

TEST(SdlEventTranslator, MouseIsThePointer) {
  const auto got =
      inputs({mouse_button(SDL_MOUSEBUTTONDOWN, 10, 20), mouse_button(SDL_MOUSEBUTTONUP, 30, 40)});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], (InputEvent{.kind = Kind::PointerDown, .screen = {10, 20}}));
  EXPECT_EQ(got[1], (InputEvent{.kind = Kind::PointerUp, .screen = {30, 40}}));
}

TEST(SdlEventTranslator, TouchIsThePointerOnceWithoutItsMadeUpMouseEvents) {
  // Six events go in and three come out. Finger 7 is down first and owns the pointer, so its down,
  // move and up pass, with 0.6 of 1000 giving x 600. The copied mouse press and both events of
  // finger 8 are dropped.
  const auto got = inputs({
      finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f),
      mouse_button(SDL_MOUSEBUTTONDOWN, 500, 250, SDL_TOUCH_MOUSEID),  // SDL's copy of the touch
      finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),                           // a second finger
      finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f),
      finger(SDL_FINGERMOTION, 7, 0.6f, 0.5f),
      finger(SDL_FINGERUP, 7, 0.6f, 0.5f),
  });
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], (InputEvent{.kind = Kind::PointerDown, .screen = {500, 250}}));
  EXPECT_EQ(got[1], (InputEvent{.kind = Kind::PointerMove, .screen = {600, 250}}));
  EXPECT_EQ(got[2], (InputEvent{.kind = Kind::PointerUp, .screen = {600, 250}}));
}

TEST(SdlEventTranslator, EscapeIsTheBackKeyAndHeldKeysDoNotRepeat) {
  // The second press carries a repeat count of 1 and is dropped, and A is not a key the game
  // knows, so four events leave two.
  const auto got = inputs({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, 0, 1),
                           key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_a)});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], (InputEvent{.kind = Kind::KeyDown, .key = InputEvent::Key::Escape}));
  EXPECT_EQ(got[1], (InputEvent{.kind = Kind::KeyUp, .key = InputEvent::Key::Escape}));
}

TEST(SdlEventTranslator, FocusKeysArriveByNameWithShift) {
  // Return and the keypad's Enter are separate SDL codes but one key to the game.
  const std::pair<SDL_Keycode, InputEvent::Key> keys[] = {
      {SDLK_TAB, InputEvent::Key::Tab},        {SDLK_LEFT, InputEvent::Key::Left},
      {SDLK_RIGHT, InputEvent::Key::Right},    {SDLK_UP, InputEvent::Key::Up},
      {SDLK_DOWN, InputEvent::Key::Down},      {SDLK_RETURN, InputEvent::Key::Enter},
      {SDLK_KP_ENTER, InputEvent::Key::Enter}, {SDLK_SPACE, InputEvent::Key::Space},
  };
  for (const auto& [code, game_key] : keys) {
    // Each pair gets a fresh translator through inputs, so a key cannot pass or fail because of
    // the one before it.
    const auto got = inputs({key(SDL_KEYDOWN, code), key(SDL_KEYUP, code)});
    ASSERT_EQ(got.size(), 2u) << SDL_GetKeyName(code);
    EXPECT_EQ(got[0], (InputEvent{.kind = Kind::KeyDown, .key = game_key}));
    EXPECT_EQ(got[1], (InputEvent{.kind = Kind::KeyUp, .key = game_key}));
  }
  const auto shifted = inputs({key(SDL_KEYDOWN, SDLK_TAB, KMOD_LSHIFT)});
  ASSERT_EQ(shifted.size(), 1u);
  EXPECT_TRUE(shifted[0].shift);
}

TEST(SdlEventTranslator, FullScreenKeysAndClosing) {
  SdlEventTranslator translator;
  EXPECT_TRUE(translator.translate(key(SDL_KEYDOWN, SDLK_F11), kWindow).toggle_full_screen);
  // Return alone is the Enter key of the focus; only together with Alt does it ask for full
  // screen, which the next check confirms from the other side.
  EXPECT_TRUE(
      translator.translate(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), kWindow).toggle_full_screen);
  EXPECT_FALSE(translator.translate(key(SDL_KEYDOWN, SDLK_RETURN), kWindow).toggle_full_screen);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(translator.translate(quit, kWindow).quit);
}

}  // namespace
}  // namespace platform
