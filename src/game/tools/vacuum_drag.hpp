#pragma once

#include "game/tools/head_tool.hpp"
#include "game/tools/vacuum_collider.hpp"

namespace game {

/// Which arrows a level's vacuum uses, and how the mud arrow follows the mud.
struct VacuumArrows {
  const char* tool;  ///< points at the vacuum; hidden while it is held
  const char* mud;   ///< points at the mud while mud is left
  /// Levels 5 to 10: once the mud is gone the press leaves the mud arrow as
  /// the last release left it, and the drag step hides both arrows.
  bool keep_mud_arrow_when_clean;
};

/// The vacuum behaviour: moves "Vaccume", hums while it is held and points at
/// the mud. The fading is done by the head trigger VaccumeCollider.
class VacuumTool : public HeadTool {
 public:
  explicit VacuumTool(VacuumArrows arrows)
      : HeadTool(VaccumeCollider::kHeadName, VaccumeCollider::works_on), arrows_(arrows) {}

  [[nodiscard]] const VacuumArrows& arrows() const { return arrows_; }

  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;
  /// The stage takes the vacuum away while it may still be held: the mud
  /// arrow must not stay behind over clean floor.
  void on_disable() override;

 private:
  enum class Moment { Press, DragStep };
  void apply_mud_arrow(Moment moment);
  VacuumArrows arrows_;
};

inline constexpr VacuumArrows kVacuumLevel1{"Arrow5", "Arrow4", false};
inline constexpr VacuumArrows kVacuumLevels2To3{"Arrow4", "Arrow5", false};
inline constexpr VacuumArrows kVacuumLevel4{"Arrow5", "Arrow6", false};
inline constexpr VacuumArrows kVacuumLevels5To10{"Arrow5", "Arrow6", true};

class VaccumeDrag : public VacuumTool {
 public:
  VaccumeDrag() : VacuumTool(kVacuumLevel1) {}
};
class VaccumeDrag2 : public VacuumTool {
 public:
  VaccumeDrag2() : VacuumTool(kVacuumLevels2To3) {}
};
class VaccumeDrag3 : public VacuumTool {
 public:
  VaccumeDrag3() : VacuumTool(kVacuumLevels2To3) {}
};
class VaccumeDrag4 : public VacuumTool {
 public:
  VaccumeDrag4() : VacuumTool(kVacuumLevel4) {}
};
class VaccumeDrag5 : public VacuumTool {
 public:
  VaccumeDrag5() : VacuumTool(kVacuumLevels5To10) {}
};

}  // namespace game
