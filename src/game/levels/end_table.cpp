// How each level ends: the buttons that come in on completion, what a
// time-out offers, and the level that "Next" unlocks.
#include "game/levels/level_table.hpp"

namespace game {

namespace {
constexpr float kNextY = -2.32f;
constexpr float kNextX = 3.81f;  // levels 5 to 9
/// The last level's store button, for grown-ups: bottom right, beside the card.
constexpr float kGrownUpsRateX = 5.35f;
constexpr float kGrownUpsRateY = -2.75f;

LevelEnd next_button(float x, int unlocks) {
  return {{{"Next", {x, kNextY}, "clickNext"}}, false, unlocks};
}
}  // namespace

const EndRows& end_rows() {
  static const EndRows rows = {{
      next_button(3.7f, 2),
      next_button(4.02f, 3),
      next_button(3.64f, 4),
      next_button(3.86f, 5),
      next_button(kNextX, 6),
      next_button(kNextX, 7),
      next_button(kNextX, 8),
      next_button(kNextX, 9),
      next_button(kNextX, 10),
      // The last level offers the main menu, the level selection and, for
      // grown-ups, the store page, apart in the corner below the child's
      // two; it restarts by itself after a time-out and unlocks nothing.
      {{{"Home", {-1.55f, 0.3f}, "clickHome"},
        {"Reply", {0.03f, 0.3f}, "clickReply"},
        {"Rate", {kGrownUpsRateX, kGrownUpsRateY}, "clickRate", true}},
       true,
       std::nullopt},
  }};
  return rows;
}

}  // namespace game
