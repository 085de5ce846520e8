/*
 * Moves the mop and keeps one arrow per water spot in step with that spot's alpha while the mop is
 * held. The name check guards the arrows, the events and the return home, so an object by another
 * name still follows the pointer but stays where it is let go.
 */
#include "game/tools/mop_drag.hpp"

#include <array>

#include "game/state/scene_access.hpp"
#include "platform/engine/engine.hpp"

namespace game {

namespace {

constexpr std::array<MopTool::WaterSpot, kThreeSpots> kSpots{{
    {"WaterSpot1", "Arrow1"},
    {"WaterSpot2", "Arrow2"},
    {"WaterSpot3", "Arrow3"},
}};

constexpr const char* kMop = "Mop";

}  // namespace

std::span<const MopTool::WaterSpot> MopTool::spots() const {
  // Takes the front of the table, so a count of 2 gives WaterSpot1 and WaterSpot2. The count must
  // lie between 0 and 3.
  return std::span(kSpots).first(static_cast<std::size_t>(spot_count_));
}

void MopTool::update_spot_arrows() {
  for (const WaterSpot& s : spots()) {
    // A spot faded just to 0 still shows its arrow; it disappears below 0.
    if (alpha(engine(), s.spot) >= 0) {
      show(engine(), s.arrow);
    } else {
      hide(engine(), s.arrow);
    }
  }
}

void MopTool::hide_spot_arrows() {
  for (const WaterSpot& s : spots()) hide(engine(), s.arrow);
}

void MopTool::on_pointer_down() {
  grip();
  set_own_sorting_order(kHeldToolOrder);
  pause_tweens();
  if (named(kMop)) {
    update_spot_arrows();
    ActionDownEvent.raise();
  }
}

void MopTool::on_pointer_drag() {
  follow(0);
  if (named(kMop)) {
    // Repeated at each step because the spots can fade during the drag.
    update_spot_arrows();
    ActionMoveEvent.raise();
  }
}

void MopTool::on_pointer_up() {
  resume_tweens();
  show_cursor();
  if (named(kMop)) {
    hide(engine(), "Arrow");
    return_home();
    hide_spot_arrows();
    ActionUpEvent.raise();
  }
}

void MopTool::on_disable() {
  if (named(kMop)) hide_spot_arrows();
}

}  // namespace game
