#pragma once

#include "platform/core/behaviour.hpp"

namespace platform {
class GameObject;
}

namespace game {

/// The main menu: flies the title and buttons in, starts the menu music and
/// serves play, rate, the privacy policy panel and the back key's exit dialog.
class MainMenu : public platform::Behaviour {
 public:
  void read_fields(platform::FieldReader& fields) override;
  void start() override;
  void update() override;
  [[nodiscard]] const platform::OperationTable& operations() const override;

  void clickPlay();
  void clickRate();
  void PrivacyPolicy();
  void CloseBtn();
  void clickYes();
  void clickNo();

  platform::GameObject* Policy = nullptr;
  platform::GameObject* CloseBtns = nullptr;
  /// True while the menu is idle and the back key may raise the exit dialog.
  bool check = false;

 private:
  /// Enables or disables "Play", "Rate" and "PrivacyPolicies" together.
  void set_controls(bool enabled);
};

}  // namespace game
