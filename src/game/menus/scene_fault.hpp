#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// The screen shown in place of a scene that could not be loaded: its one
/// button and the back key take the child back to the main menu.
class SceneFault : public platform::Behaviour {
 public:
  void update() override;
  [[nodiscard]] const platform::OperationTable& operations() const override;

  void clickMenu();
};

}  // namespace game
