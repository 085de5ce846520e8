#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// Holds a clock reading for whoever wants one; it counts nothing itself.
class TimeHandler : public platform::Behaviour {
 public:
  float f_Seconds = 50;
  float f_Munites = 0;
  float f_Miliseconds = 0;
};

}  // namespace game
