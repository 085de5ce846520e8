#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// Turns the object's mesh inside out at start-up (normals negated, triangle
/// winding reversed) and gives it to the object's mesh collider, so that the
/// mesh is seen, lit and hit from its inside (a sky dome, a room).
class ReverseNormals : public platform::Behaviour {
 public:
  void start() override;
};

}  // namespace game
