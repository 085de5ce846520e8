#pragma once

#include <optional>

#include "platform/core/behaviour.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

/// Finishes an object's departure from the scene. The level tables send a tool,
/// the bin or a stage button to a point near the edge of the view; once that
/// exit tween has ended, this slides the object (with everything it carries)
/// straight on past the nearer side edge, so that nothing of it is left on
/// screen, and removes itself once the object has come to rest there. The exit
/// tween's target and timing stay exactly as the table gives them.
class LeaveView : public platform::Behaviour {
 public:
  /// Attaches a LeaveView to `object` that waits for the tween `exit`.
  static void after(platform::GameObject& object, platform::TweenId exit);

  void update() override;

 private:
  platform::TweenId exit_ = 0;
  /// The slide out, once the exit tween has ended.
  std::optional<platform::TweenId> slide_;
};

}  // namespace game
