#pragma once

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace game {

/// Draws the pool's water as a level that falls and rises. The level's own
/// water object (`water`) is what the game drains and refills, by scaling it
/// from 1 to 0 and back; its picture is kept invisible, and this object, which
/// stands at the bottom edge of the pool's opening with its picture's pivot
/// there, takes the water's scale as its height (its width stays whole) and the
/// water's turn, so the surface sinks towards the pool floor and comes back up.
class WaterLevel : public platform::Behaviour {
 public:
  void read_fields(platform::FieldReader& fields) override;
  void start() override;

  platform::Ref<platform::GameObject> water;

 private:
  /// Follows the water at the end of every frame, after its tweens have moved
  /// it, so that the surface drawn is the water's level of that same frame.
  platform::Routine follow();
  void match_water();
};

}  // namespace game
