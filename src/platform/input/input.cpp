/*
 * Turns queued input events into the state that behaviours read during a frame. In each frame
 * begin_frame comes first, handing over the queue, and its events then go one by one through
 * apply, which sets the held flags and the one-frame key edges.
 */
#include "platform/input/input.hpp"

#include <utility>

namespace platform {

namespace {

using Key = InputEvent::Key;
constexpr std::array<std::pair<Key, std::string_view>, 8> kKeyNames{{
    {Key::Escape, "Escape"},
    {Key::Tab, "Tab"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Enter, "Enter"},
    {Key::Space, "Space"},
}};

}  // namespace

std::string_view key_name(InputEvent::Key key) {
  for (const auto& [k, name] : kKeyNames) {
    if (k == key) return name;
  }
  return "None";
}

std::optional<InputEvent::Key> key_from_name(std::string_view name) {
  for (const auto& [k, n] : kKeyNames) {
    if (n == name) return k;
  }
  return std::nullopt;
}

std::vector<InputEvent> Input::begin_frame() {
  // The held and shift flags stay, so a key kept down over many frames reads as held with no new
  // press.
  for (auto& key : keys_) key.pressed = key.released = false;
  return std::exchange(queued_, {});
}

void Input::cancel() {
  held_ = false;
  keys_ = {};
}

void Input::apply(const InputEvent& event) {
  auto& key = keys_[static_cast<std::size_t>(event.key)];
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
      pointer_ = event.screen;
      held_ = true;
      break;
    case InputEvent::Kind::PointerMove:
      pointer_ = event.screen;
      break;
    case InputEvent::Kind::PointerUp:
      pointer_ = event.screen;
      held_ = false;
      break;
    case InputEvent::Kind::KeyDown:
      // A repeated KeyDown for a key already held makes no new press edge.
      if (!key.held) key.pressed = true;
      key.held = true;
      key.shift = event.shift;
      break;
    case InputEvent::Kind::KeyUp:
      if (key.held) key.released = true;
      key.held = false;
      break;
  }
}

}  // namespace platform
