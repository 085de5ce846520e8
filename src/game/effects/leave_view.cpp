#include "game/effects/leave_view.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/picture_extent.hpp"

namespace game {

namespace {
constexpr float kSlideSeconds = 0.4f;
/// Room beyond the edge, for a pulse (scale 1.1) or a small wobble.
constexpr float kMargin = 0.3f;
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
  const platform::PictureExtent span = platform::picture_extent(self);
  if (!span.empty()) {
    const float edge = e.camera().half_width() + kMargin;
    const float x = self.position().x;
    // Out on the side it went to: the whole span beyond that edge.
    const float shift =
        x >= 0 ? std::max(0.0f, edge - span.low.x) : std::min(0.0f, -edge - span.high.x);
    if (shift != 0) {
      slide_ = e.tweens().start(self, {.kind = platform::TweenKind::Move,
                                       .x = x + shift,
                                       .duration = kSlideSeconds,
                                       .ease = platform::Ease::InQuad});
    }
  }
}

}  // namespace game
