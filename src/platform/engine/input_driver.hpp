#pragma once

namespace platform {

class Engine;

/// Something that plays the game through the input queue, as a person would
/// (the built-in player). Asked once before every frame.
class InputDriver {
 public:
  virtual ~InputDriver() = default;
  virtual void before_frame(Engine& engine) = 0;
};

}  // namespace platform
