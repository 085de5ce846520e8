#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// A faint silhouette of a displaced thing on its place, a child of the place
/// marker: it shows, gently pulsing, from the moment the thing is released
/// for dragging (before the child picks it up) until the thing is put back,
/// so the child can see where it goes. The marker itself keeps the rules of
/// the replacement stage (hidden, faint while held, solid once placed).
class PlaceOutline : public platform::Behaviour {
 public:
  void start() override;
  void update() override;
};

}  // namespace game
