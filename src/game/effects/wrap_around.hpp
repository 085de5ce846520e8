#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// Brings an object that has drifted wholly out past one side edge of the view
/// back in from beyond the other side, so that a drifting cloud passes again
/// and again instead of leaving for good. It moves nothing itself; another
/// effect (ScrollScript) does the drifting.
class WrapAround : public platform::Behaviour {
 public:
  void update() override;
};

}  // namespace game
