#pragma once

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

namespace game {

/// Puts the grown-ups' gate before a button's operation. The button's tap
/// sends `AskGrownUp` to this behaviour, which opens the scene's gate; once
/// the gate is passed, `Operation` goes to the behaviours of `Target`, as the
/// tap itself would have sent it. So every way out of the game (a store or
/// web link) and the grown-ups' corner keep their own operations unchanged,
/// and the scene says which buttons are for grown-ups.
class GrownUpsOnly : public platform::Behaviour {
 public:
  /// What the button's tap sends.
  static constexpr const char* kAsk = "AskGrownUp";

  void read_fields(platform::FieldReader& fields) override;
  [[nodiscard]] const platform::OperationTable& operations() const override;

  void AskGrownUp();

  platform::Ref<platform::GameObject> Target;
  std::string Operation;
};

}  // namespace game
