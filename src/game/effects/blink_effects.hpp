#pragma once

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

namespace game {

// Decorations that switch their sprite between white-visible and
// white-invisible (any tint is replaced) for as long as the object lives.

/// Blinks at random: hidden for a random 0 to 1 seconds, shown for another.
class BlinkEffect : public platform::Behaviour {
 public:
  void start() override;

  /// The length of the wait now running, in seconds.
  float time = 0;

 private:
  platform::Routine blink();
};

/// Blinks steadily: the scene colour for 0.2 s, then 0.2 s shown and 0.2 s
/// hidden in turn.
class ReadyEffect : public platform::Behaviour {
 public:
  void read_fields(platform::FieldReader& fields) override;
  void start() override;

  /// Set by the scene; nothing reads it.
  platform::Ref<platform::GameObject> red;

 private:
  platform::Routine blink();
};

}  // namespace game
