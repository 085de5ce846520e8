#pragma once

#include <array>

#include "game/state/scene_numbers.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class UIButton;
}  // namespace platform

namespace game {

/// The level selection: opens the buttons of unlocked levels, records the
/// chosen level and goes to the loading screen; the back key returns to the
/// main menu.
class SelectionS : public platform::Behaviour {
 public:
  /// Every level but the first (always open) has a button and a lock picture.
  static constexpr int kLockedLevels = kLevelCount - 1;

  void read_fields(platform::FieldReader& fields) override;
  void start() override;
  void update() override;
  [[nodiscard]] const platform::OperationTable& operations() const override;

  /// Records level i (1 to kLevelCount) as the chosen one and loads the loading screen.
  void LoadingScene(int i);
  /// The back button: returns to the main menu, as the back key does.
  void clickBack();

  /// Entry k belongs to level k + 2 (the scene's `Lock1`, `Lock2` ...).
  std::array<platform::Ref<platform::UIButton>, kLockedLevels> Lock{};
  /// Entry k belongs to level k + 2 (the scene's `lock1Image`, `lock2Image` ...).
  std::array<platform::Ref<platform::GameObject>, kLockedLevels> lockImage{};
};

}  // namespace game
