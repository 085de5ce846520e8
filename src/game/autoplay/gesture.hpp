#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/input/input.hpp"
#include "platform/math/vec.hpp"

namespace platform {
class Engine;
}

namespace game {

/// A planned piece of pointer work in world coordinates: a press, moves
/// spread over a few frames, a release, pauses. It is played one frame at a
/// time, each step turned into a screen-space pointer event through the
/// camera when it is pushed.
class Gesture {
 public:
  /// Presses at a world point (the pointer jumps there first).
  Gesture& press(platform::Vec2 at);
  /// Moves the pointer from where the previous step left it to `to`, in
  /// `frames` even steps, one event a frame.
  Gesture& move_to(platform::Vec2 to, int frames);
  /// Lets go where the pointer is.
  Gesture& release();
  /// Press and release on a point, as a tap.
  Gesture& tap(platform::Vec2 at);
  /// Does nothing for `frames` frames.
  Gesture& wait(int frames);

  /// Pushes this frame's event, if any, into the engine's input queue.
  /// Returns false once every step has been played.
  bool play_frame(platform::Engine& engine);
  [[nodiscard]] bool finished() const { return next_ >= steps_.size(); }
  [[nodiscard]] bool empty() const { return steps_.empty(); }

 private:
  struct Step {
    std::optional<platform::InputEvent::Kind> kind;  ///< none: a pause
    platform::Vec2 world{};
  };
  platform::Vec2 last_{};
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

}  // namespace game
