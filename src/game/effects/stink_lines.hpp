#pragma once

#include "platform/core/behaviour.hpp"
#include "platform/math/vec.hpp"

namespace game {

/// Wavy smell lines with a fly over a piece of trash, a child of the piece, so
/// that the child tells rubbish from the toys lying about. They sway gently
/// while the piece lies on the patio and vanish once the bin has taken it (an
/// accepted piece has lost its collider).
class StinkLines : public platform::Behaviour {
 public:
  void start() override;
  void update() override;

 private:
  platform::Vec3 rest_{};
};

}  // namespace game
