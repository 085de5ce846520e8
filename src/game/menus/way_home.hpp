#pragma once

#include <string_view>

#include "platform/base/ids.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

namespace game {

/// The way from a level back to the main menu for a child who plays by keys
/// or by one switch. A home button comes at the end of each round of the
/// scanning ring (shown only while the ring scans, so touch play is as it
/// was), and the back key, in every mode, asks too: both open a question
/// ("Go back to the menu?") that a press made by mistake does not pass. Its
/// yes button sends the level's own home operation to the level's controller
/// (the `controller` field); its no button and the back key close it, and the level
/// goes on. While it is open it covers the level, and the keys and the ring
/// stay on its two buttons, over the time-out card too.
class WayHome : public platform::Behaviour {
 public:
  void read_fields(platform::FieldReader& fields) override;
  void update() override;
  [[nodiscard]] const platform::OperationTable& operations() const override;

  /// The home button: asks the question.
  void clickWayHome();
  /// The question's yes: the level's controller leads home.
  void clickGoHome();
  /// The question's no: closes it.
  void clickStay();

  /// The operation of the level's controller that leads to the main menu.
  static constexpr std::string_view kHomeOperation = "clickHome";

  [[nodiscard]] bool is_open() const { return open_; }

 private:
  static constexpr std::string_view kButtonField = "button";
  static constexpr std::string_view kDialogField = "dialog";
  static constexpr std::string_view kControllerField = "controller";

  void open();
  void close();
  /// The home button shows while the ring scans, and only then.
  void show_button_while_scanning();
  /// Keeps the keys on the question, also after a popup that came up under
  /// it (the time-out card) took them; remembers who had them before.
  void keep_keys_on(const platform::GameObject& dialog);

  platform::Ref<platform::GameObject> button_;
  platform::Ref<platform::GameObject> dialog_;
  platform::Ref<platform::GameObject> controller_;
  bool open_ = false;
  /// Where the keys were kept before the question opened, given back when it closes.
  platform::ObjectId kept_before_ = platform::kNoObject;
};

}  // namespace game
