#pragma once

#include <optional>
#include <vector>

#include "game/autoplay/gesture.hpp"
#include "platform/engine/input_driver.hpp"

namespace platform {
class GameObject;
}

namespace game {

/// The built-in player. It plays whatever level is loaded the way a child
/// would, only through pointer events: it looks at the scene, picks the next
/// thing to do (tap a button, carry trash or an object, scrub, skim), plays
/// that gesture over a few frames, pauses briefly and looks again.
class Autoplayer : public platform::InputDriver {
 public:
  void before_frame(platform::Engine& engine) override;

 private:
  [[nodiscard]] std::optional<Gesture> choose(platform::Engine& engine);
  std::optional<Gesture> current_;
  std::vector<platform::GameObject*> objects_;  ///< the scene as last looked at
  int scene_ = -1;
};

}  // namespace game
