#include "platform/ui/buttons.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"

namespace platform {

namespace {
void send_to(Engine& engine, ObjectId target, const std::string& operation,
             std::optional<int> argument) {
  if (operation.empty()) return;
  if (GameObject* o = engine.find_object(target)) o->send(operation, argument);
}
}  // namespace

void TapButton::click() {
  if (object().is_stand_in()) return;
  send_to(engine(), target, operation, std::nullopt);
}

void UIButton::click() {
  if (object().is_stand_in()) return;
  send_to(engine(), target, operation, argument);
}

void Slider::set_value(float v) {
  value_ = std::clamp(v, min_value, max_value);
}

float Slider::fraction() const {
  const float range = max_value - min_value;
  return range > 0 ? (value_ - min_value) / range : 0.0f;
}

}  // namespace platform
