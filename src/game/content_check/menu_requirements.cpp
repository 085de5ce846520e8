// What the main menu, the level selection and the loading screen need in
// their scenes: the names their behaviours look up and the wiring of their
// buttons.
#include <string>

#include "game/content_check/requirement.hpp"
#include "game/state/scene_numbers.hpp"

namespace game {

namespace {

using K = ComponentKind;

// The corner and the gate are added after the menu's own objects; the gate has to be present
// because Rate, PolicyLinkButton and GrownUpsButton are gated. GrownUpsButton is the one entry
// with a target: its 0 fills the count, which comes before the target in Requirement, and its
// operation goes to GrownUpsCorner. The other two leave the target empty and so reach the
// controller, Menu.
SceneNeeds main_menu() {
  SceneNeeds scene{kMainMenuScene,
                   "Menu",
                   {
                       {"Menu", K::Behaviour, "MainMenu"},
                       {"AdManager", K::Behaviour, "MobAdsNetwork"},
                       {"Play", K::TapButton, "clickPlay"},
                       {"Rate", K::GatedTapButton, "clickRate"},
                       {"PolicyLinkButton", K::GatedTapButton, "clickPolicyLink"},
                       {"GrownUpsButton", K::GatedTapButton, "Open", 0, "GrownUpsCorner"},
                       {"PrivacyPolicies", K::UIButton, "PrivacyPolicy"},
                       {"pop", K::Sprite},
                       {"Yes", K::TapButton, "clickYes"},
                       {"No", K::TapButton, "clickNo"},
                       {"Policy", K::Object},
                       {"CloseBtns", K::TapButton, "CloseBtn"},
                       {"bgS", K::Audio},
                       {"cloud1", K::Sprite},
                       {"Title", K::Sprite},
                   }};
  add_grown_ups_corner(scene.needs);
  add_grown_up_gate(scene.needs);
  return scene;
}

SceneNeeds level_selection() {
  SceneNeeds scene{
      kLevelSelectionScene,
      "Selection",
      {{"Selection", K::Behaviour, "SelectionS"}, {"BackButton", K::UIButton, "clickBack"}}};
  // Buttons are numbered from LevelButton1 and all send the same operation, so only the object's
  // name tells them apart here.
  for (int level = 1; level <= kLevelCount; ++level) {
    scene.needs.push_back({"LevelButton" + std::to_string(level), K::UIButton, "LoadingScene"});
  }
  return scene;
}

SceneNeeds loading_screen() {
  return {kLoadingScene,
          "Loader",
          {
              {"Loader", K::Behaviour, "Loading"},
              {"LoadingBar", K::Slider},
          }};
}

// Loaded by file name: `file` is set and the 0 in `scene` is not used to find it, while the other
// three scenes leave `file` empty and go by number.
SceneNeeds fault_screen() {
  return {.scene = 0,
          .controller = "SceneFault",
          .needs = {{"SceneFault", K::Behaviour, "SceneFault"},
                    {"MenuButton", K::TapButton, "clickMenu"}},
          .file = kFaultSceneFile};
}

}  // namespace

std::vector<SceneNeeds> menu_requirements() {
  return {main_menu(), level_selection(), loading_screen(), fault_screen()};
}

}  // namespace game
