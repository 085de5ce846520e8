#include "platform/input/input.hpp"

#include <utility>

namespace platform {

std::vector<InputEvent> Input::begin_frame() {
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
      if (!key.held) key.pressed = true;
      key.held = true;
      break;
    case InputEvent::Kind::KeyUp:
      if (key.held) key.released = true;
      key.held = false;
      break;
  }
}

}  // namespace platform
