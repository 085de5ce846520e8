#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// The cheer when a level is complete. The pictures among the object's
/// children (the mascot, on the last level an end card) wait at scale 0;
/// `Celebrate` pops them up one after another, bursts every particle system
/// under the object and plays the object's own sound. A second call does
/// nothing: the level may announce its completion twice.
class Celebration : public platform::Behaviour {
 public:
  [[nodiscard]] const platform::OperationTable& operations() const override;

  void Celebrate();

 private:
  bool celebrated_ = false;
};

}  // namespace game
