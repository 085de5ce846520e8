/*
 * Brings the menu's pieces in with tweens at the start and then answers button operations and the
 * back key. The check flag and the enabled state of the controls move together: raising the exit
 * dialog or the policy panel clears check and disables the buttons behind it, and closing either
 * restores both. The exit dialog is the object "pop", which stays in the scene and is tweened in
 * and out of place, while the policy panel is switched active and inactive. Play, rate and the
 * policy link leave through a scene load or the link opener.
 */
#include "game/menus/main_menu.hpp"

#include <string_view>

#include "game/ads/mob_ads_network.hpp"
#include "game/grown_ups/grown_ups_corner.hpp"
#include "game/state/scene_access.hpp"
#include "game/state/scene_numbers.hpp"
#include "game/state/store_link.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/input/input.hpp"
#include "platform/services/display.hpp"
#include "platform/services/link_opener.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/buttons.hpp"

namespace game {

using platform::Ease;
using platform::TweenKind;
using platform::TweenLoop;
using platform::TweenRequest;

namespace {

// Where the menu's pieces fly to, and how.
const TweenRequest kCloudDrift{.kind = TweenKind::Move,
                               .x = 5.73f,
                               .y = 2.51f,
                               .speed = 1,
                               .ease = Ease::Linear,
                               .loop = TweenLoop::Loop};
// The pieces have fixed targets, so where they start from is decided by their positions in the
// scene.
const TweenRequest kPlayIn{
    .kind = TweenKind::Move, .x = 3.9f, .y = -2.56f, .duration = 1.5f, .ease = Ease::OutElastic};
const TweenRequest kRateIn{
    .kind = TweenKind::Move, .x = 2.76f, .y = -2.69f, .duration = 1, .ease = Ease::OutElastic};
const TweenRequest kTitleIn{.kind = TweenKind::Move,
                            .x = 2.25f,
                            .y = 1.16f,
                            .duration = 1,
                            .delay = 1,
                            .ease = Ease::OutBounce};
const TweenRequest kDialogIn{
    .kind = TweenKind::Move, .x = 0.7f, .y = 0.06f, .duration = 1.5f, .ease = Ease::OutElastic};
// Moves the dialog aside to x = 10.6; it is not deactivated, so kDialogIn can bring the same
// object back to x = 0.7.
const TweenRequest kDialogOut{
    .kind = TweenKind::Move, .x = 10.6f, .y = 0.0f, .duration = 1.5f, .ease = Ease::OutElastic};

// The scene's fields naming the policy panel and its close control.
constexpr std::string_view kPolicyField = "Policy";
constexpr std::string_view kCloseField = "CloseBtns";

}  // namespace

void MainMenu::read_fields(platform::FieldReader& fields) {
  Policy = fields.object(kPolicyField);
  CloseBtns = fields.object(kCloseField);
  // Defaults to an empty string, which clickPolicyLink() checks for before opening anything.
  PolicyLink = fields.text("PolicyLink", "");
}

const platform::OperationTable& MainMenu::operations() const {
  // Built on the first call and shared by all instances; the entries are member pointers, so no
  // instance is tied to the table.
  static const platform::OperationTable table =
      platform::OperationTable()
          .add("clickPlay", &MainMenu::clickPlay)
          .add("clickRate", &MainMenu::clickRate)
          .add("PrivacyPolicy", &MainMenu::PrivacyPolicy)
          .add("CloseBtn", &MainMenu::CloseBtn)
          .add("clickYes", &MainMenu::clickYes)
          .add("clickNo", &MainMenu::clickNo)
          .add("clickPolicyLink", &MainMenu::clickPolicyLink);
  return table;
}

void MainMenu::set_controls(bool enabled) {
  set_tap_enabled(engine(), "Play", enabled);
  set_tap_enabled(engine(), "Rate", enabled);
  // This one is switched through its UIButton, unlike the two above, which go through
  // set_tap_enabled().
  engine().object("PrivacyPolicies").get<platform::UIButton>().set_interactable(enabled);
}

void MainMenu::start() {
  platform::Engine& e = engine();
  e.display().set_full_screen(false);
  // A menu scene without its ad manager runs without ads.
  if (MobAdsNetwork* ads = MobAdsNetwork::instance(e)) {
    // Initialization is started at most once per manager state: a manager that is already
    // initialized just shows its banner, as when the menu is entered again.
    if (ads->initialized) {
      ads->showBanner();
    } else {
      ads->InitializeAds();
    }
  }
  set_tap_enabled(e, "Play", true);
  set_tap_enabled(e, "Rate", true);
  // A music object kept from an earlier visit plays on undisturbed.
  if (!sound_playing(e, "bgS")) play_sound(e, "bgS");
  // This tween loops, so the cloud goes on drifting after the other pieces have arrived.
  e.tweens().start(e.object("cloud1"), kCloudDrift);
  e.tweens().start(e.object("Play"), kPlayIn);
  e.tweens().start(e.object("Rate"), kRateIn);
  e.tweens().start(e.object("Title"), kTitleIn);
  // From here on update() may react to the back key; until then the flag's default of false holds
  // it off.
  check = true;
}

void MainMenu::update() {
  platform::Engine& e = engine();
  e.display().set_orientation(platform::Display::Orientation::LandscapeLeft);
  // The back key closes the grown-ups' gate or corner when one is up.
  if (check && !grown_ups_hold_back_key(e) &&
      e.input().key_released_this_frame(platform::InputEvent::Key::Escape)) {
    // Cleared first so that a second press while the dialog is up does not start the tween again.
    // clickNo() sets it back.
    check = false;
    e.tweens().start(e.object("pop"), kDialogIn);
    set_controls(false);
  }
}

void MainMenu::clickNo() {
  check = true;
  engine().tweens().start(engine().object("pop"), kDialogOut);
  set_controls(true);
}

void MainMenu::clickYes() {
  // Neither check nor the controls are restored here, so the menu stays blocked behind the dialog
  // once quitting has been requested.
  engine().display().request_quit();
}

void MainMenu::set_policy_shown(bool shown) {
  // The two references are resolved separately, so a missing panel does not keep the close control
  // from being switched, and the reverse.
  if (platform::GameObject* panel = Policy.get_or_report(*this, kPolicyField)) {
    panel->set_active(shown);
  }
  if (platform::GameObject* close = CloseBtns.get_or_report(*this, kCloseField)) {
    close->set_active(shown);
  }
}

void MainMenu::PrivacyPolicy() {
  set_policy_shown(true);
  // With check false the back key cannot bring the exit dialog up over the panel; it does not
  // close the panel either, which is left to CloseBtn().
  check = false;
  set_controls(false);
}

void MainMenu::CloseBtn() {
  set_policy_shown(false);
  set_controls(true);
  check = true;
}

void MainMenu::clickPlay() {
  engine().load_scene(kLevelSelectionScene);
}

void MainMenu::clickRate() {
  engine().links().open(StoreLink{}.url());
}

void MainMenu::clickPolicyLink() {
  if (PolicyLink.empty()) {
    engine().log().error("MainMenu: the scene sets no PolicyLink; nothing to open");
    return;
  }
  engine().links().open(PolicyLink);
}

}  // namespace game
