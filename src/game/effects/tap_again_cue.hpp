#pragma once

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

namespace game {

/// Asks for a second tap on a button that the game opens again after its
/// first tap was done with (the hose: its first tap starts the water, and once
/// the pool is full it waits for the tap that stops it). From the second time
/// the button opens, its `cue` (a ring around the part to tap) shows and
/// pulses for as long as the button waits, and the cue's sound plays once as
/// it appears. It only reads the button's state.
class TapAgainCue : public platform::Behaviour {
 public:
  void read_fields(platform::FieldReader& fields) override;
  void start() override;
  void update() override;

  platform::Ref<platform::GameObject> cue;

 private:
  void show(platform::GameObject& ring, bool waiting);

  int openings_ = 0;
  bool was_enabled_ = false;
};

}  // namespace game
