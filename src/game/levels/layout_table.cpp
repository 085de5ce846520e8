// Where the scene generator puts what the game itself finds only by name.
#include "game/levels/level_table.hpp"

namespace game {

const LayoutRows& layout_rows() {
  // the mud patch on the pool floor, the potted palm's foot
  static const LayoutRows rows = {{
      {{-0.9f, -0.45f}, {5.75f, 1.0f}},
      {{0.8f, -0.3f}, {-5.75f, 1.0f}},
      {{-0.7f, -0.2f}, {-5.75f, 1.0f}},
      {{-1.0f, 0.1f}, {-5.85f, -0.2f}},
      {{1.0f, -0.2f}, {-5.75f, 1.0f}},
      {{0.9f, 0.1f}, {-5.75f, 1.0f}},
      {{-0.6f, 0.2f}, {5.75f, 1.0f}},
      {{1.0f, 0.25f}, {5.75f, 1.0f}},
      {{-1.0f, -0.1f}, {5.75f, 1.0f}},
      {{1.1f, 0.1f}, {5.75f, 1.0f}},
  }};
  return rows;
}

}  // namespace game
