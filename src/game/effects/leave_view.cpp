#include "game/effects/leave_view.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"

namespace game {

namespace {
constexpr float kSlideSeconds = 0.4f;
/// Room beyond the edge, for a pulse (scale 1.1) or a small wobble.
constexpr float kMargin = 0.3f;

/// The horizontal extent of the pictures of an object and its active
/// descendants, in world units.
struct Span {
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  [[nodiscard]] bool empty() const { return left > right; }
};

void add_pictures(const platform::GameObject& object, Span& span) {
  if (!object.active_in_hierarchy() || object.removed()) return;
  if (const auto* sprite = object.find<platform::Sprite>()) {
    const float width = std::abs(sprite->size.x * object.lossy_scale().x);
    const float pivot = sprite->flip_x ? 1.0f - sprite->pivot.x : sprite->pivot.x;
    const float left = object.position().x - pivot * width;
    span.left = std::min(span.left, left);
    span.right = std::max(span.right, left + width);
  }
  for (const platform::GameObject* child : object.children()) add_pictures(*child, span);
}
}  // namespace

void LeaveView::after(platform::GameObject& object, platform::TweenId exit) {
  if (auto* leave = dynamic_cast<LeaveView*>(object.add_behaviour("LeaveView"))) {
    leave->exit_ = exit;
  }
}

void LeaveView::update() {
  platform::Engine& e = engine();
  if (e.tweens().is_running(exit_)) return;
  platform::GameObject& self = object();
  if (slide_) {
    if (!e.tweens().is_running(*slide_)) self.remove(*this);
    return;
  }
  // Already out of view, it needs no slide: the tween id 0 never runs, so the
  // next frame ends this behaviour.
  slide_ = 0;
  Span span;
  add_pictures(self, span);
  if (!span.empty()) {
    const float edge = e.camera().half_width() + kMargin;
    const float x = self.position().x;
    // Out on the side it went to: the whole span beyond that edge.
    const float shift =
        x >= 0 ? std::max(0.0f, edge - span.left) : std::min(0.0f, -edge - span.right);
    if (shift != 0) {
      slide_ = e.tweens().start(self, {.kind = platform::TweenKind::Move,
                                       .x = x + shift,
                                       .duration = kSlideSeconds,
                                       .ease = platform::Ease::InQuad});
    }
  }
}

}  // namespace game
