#pragma once

#include <string_view>

#include "game/tools/drag_event.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/math/vec.hpp"

namespace platform {
class Sprite;
}

namespace game {

/// The common part of the trash, mop, net and vacuum behaviours: the fields
/// they all carry and the steps of the press, drag and release that each tool
/// combines in its own order. The home position and sorting order are those
/// the object has when the behaviour starts.
class ToolDrag : public platform::Behaviour {
 public:
  /// Sorting order of a held tool, drawn above the whole scene.
  static constexpr int kHeldToolOrder = 250;

  void start() override;
  [[nodiscard]] bool moves_with_pointer() const override { return true; }
  /// Puts the guidance arrow "Arrow" at a world point and makes it bob there.
  void downArrow(float pX, float pY);

  platform::Vec3 offset{};
  DragEvent ActionMoveEvent;
  DragEvent ActionUpEvent;
  DragEvent ActionDownEvent;
  platform::Vec3 position{};
  int sortingOrder = 0;

 protected:
  /// Remembers where the pointer gripped the object.
  void grip();
  /// Moves the object with the pointer at depth z.
  void follow(float z);
  /// Jumps back to the home position and the start-up sorting order.
  void return_home();
  void set_own_sorting_order(int order);
  void pause_tweens();
  void resume_tweens();
  void show_cursor();
  [[nodiscard]] bool named(std::string_view name) const;

 private:
  platform::Sprite& sprite();
};

}  // namespace game
