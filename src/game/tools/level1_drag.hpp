#pragma once

#include <vector>

#include "game/tools/tool_drag.hpp"

namespace game {

struct TrashLevel;

/// The trash behaviour of every level. The piece's tag picks where the
/// guidance arrow points; its name picks the level whose bin accepts it. A
/// piece is accepted the moment it is inside the bin's rectangle, while still
/// held: it goes into "Basket" and the level controller drops it in.
class Level1Drag : public ToolDrag {
 public:
  /// Sorting order of a held piece, above the other pieces.
  static constexpr int kHeldTrashOrder = 60;
  /// Depth of a dragged piece.
  static constexpr float kDragDepth = -2;

  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;
  /// The middle of the bin's opening.
  [[nodiscard]] std::vector<platform::Vec2> drop_places() const override;

 private:
  void accept(const TrashLevel& level);
};

}  // namespace game
