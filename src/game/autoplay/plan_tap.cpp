#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/autoplay/plans.hpp"
#include "game/autoplay/scene_view.hpp"
#include "game/level_data/tool_list.hpp"
#include "platform/engine/engine.hpp"

namespace game {

namespace {
// The buttons a child taps to move the level on, most urgent first, then the
// stage buttons of the cleaning tools with stages of their own. The hint
// button is left alone: it only covers the pool for a while.
constexpr std::array<std::string_view, 6> kButtons{"Next", "Pipe", "Pump", "Btn1", "Btn2", "Btn3"};

std::vector<std::string> buttons_to_tap() {
  std::vector<std::string> names(kButtons.begin(), kButtons.end());
  for (const CleaningTool& tool : kCleaningTools) names.push_back(button_of(tool));
  return names;
}
}  // namespace

std::optional<Gesture> plan_tap(platform::Engine& engine, SceneObjects /*objects*/) {
  static const std::vector<std::string> buttons = buttons_to_tap();
  for (const std::string& name : buttons) {
    platform::GameObject* button = engine.find(name);
    if (button == nullptr || !tap_enabled(*button)) continue;
    if (auto at = press_point(engine, *button)) return Gesture().tap(*at);
  }
  return std::nullopt;
}

}  // namespace game
