#pragma once

#include <span>

#include "game/tools/head_tool.hpp"
#include "game/tools/mop_collider.hpp"

namespace game {

/// The mop behaviour: moves "Mop" and, while it is held, shows an arrow over
/// each water spot that still has water. The fading itself is done by the
/// head trigger MopCollider. The variants differ only in how many spots
/// their level has.
class MopTool : public HeadTool {
 public:
  /// A water spot and the stage arrow that points at it.
  struct WaterSpot {
    const char* spot;
    const char* arrow;
  };

  explicit MopTool(int spot_count)
      : HeadTool(MopCollider::kHeadName, MopCollider::works_on), spot_count_(spot_count) {}

  /// The level's spots, in order.
  [[nodiscard]] std::span<const WaterSpot> spots() const;

  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;
  /// The stage takes the mop away while it may still be held, so no release
  /// comes: the spot arrows must not stay behind pointing at dry spots.
  void on_disable() override;

 private:
  void update_spot_arrows();
  void hide_spot_arrows();
  int spot_count_;
};

/// Levels 1 to 3: "WaterSpot1" and "WaterSpot2".
inline constexpr int kTwoSpots = 2;
/// Levels 4 to 10: also "WaterSpot3".
inline constexpr int kThreeSpots = 3;

class MopDrag : public MopTool {
 public:
  MopDrag() : MopTool(kTwoSpots) {}
};
class MopDrag2 : public MopTool {
 public:
  MopDrag2() : MopTool(kTwoSpots) {}
};
class MopDrag3 : public MopTool {
 public:
  MopDrag3() : MopTool(kTwoSpots) {}
};
class MopDrag4 : public MopTool {
 public:
  MopDrag4() : MopTool(kThreeSpots) {}
};
class MopDrag5 : public MopTool {
 public:
  MopDrag5() : MopTool(kThreeSpots) {}
};

}  // namespace game
