#pragma once

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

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
  /// The privacy panel's link: opens the full privacy policy (`PolicyLink`).
  void clickPolicyLink();

  platform::Ref<platform::GameObject> Policy;
  platform::Ref<platform::GameObject> CloseBtns;
  /// The web address of the full privacy policy, a setting of the scene.
  std::string PolicyLink;
  /// True while the menu is idle and the back key may raise the exit dialog.
  bool check = false;

 private:
  /// Enables or disables "Play", "Rate" and "PrivacyPolicies" together.
  void set_controls(bool enabled);
  /// Shows or hides the policy panel and its close control.
  void set_policy_shown(bool shown);
};

}  // namespace game
