#include "platform/ui/buttons.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/scene_tree.hpp"

namespace platform {

namespace {
void send_to(SceneTree& tree, ObjectId target, const std::string& operation,
             std::optional<int> argument) {
  if (operation.empty()) return;
  if (GameObject* o = tree.find_object(target)) o->send(operation, argument);
}
}  // namespace

void TapButton::click() {
  if (object().is_stand_in()) return;
  send_to(tree(), target, operation, std::nullopt);
}

void UIButton::click() {
  if (object().is_stand_in()) return;
  send_to(tree(), target, operation, argument);
}

void Slider::set_value(float v) {
  value_ = std::clamp(v, min_value, max_value);
}

float Slider::fraction() const {
  const float range = max_value - min_value;
  // An empty range gives 0 instead of dividing by zero; from 2 to 6, a value of 3 gives 0.25.
  return range > 0 ? (value_ - min_value) / range : 0.0f;
}

}  // namespace platform
