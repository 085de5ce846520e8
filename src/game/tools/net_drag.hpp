#pragma once

#include "game/tools/head_tool.hpp"
#include "game/tools/net_collider_s.hpp"

namespace game {

/// The skimmer-net behaviour: moves "Net", hiding its stage arrow while held.
/// The catching is done by the head trigger NetColliderS. The variants differ
/// only in the stage arrow their level uses.
class NetTool : public HeadTool {
 public:
  /// "NetL", the front of the net, drawn over the caught leaves.
  static constexpr int kNetFrontOrder = 251;

  explicit NetTool(const char* arrow)
      : HeadTool(NetColliderS::kHeadName, NetColliderS::works_on), arrow_(arrow) {}

  /// The stage arrow that points at the net.
  [[nodiscard]] const char* arrow() const { return arrow_; }

  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;

 private:
  const char* arrow_;
};

/// Levels 1 to 3 point at the net with "Arrow3", later levels with "Arrow4".
inline constexpr const char* kNetArrowEarly = "Arrow3";
inline constexpr const char* kNetArrowLate = "Arrow4";

class NetDrag : public NetTool {
 public:
  NetDrag() : NetTool(kNetArrowEarly) {}
};
class NetDrag2 : public NetTool {
 public:
  NetDrag2() : NetTool(kNetArrowEarly) {}
};
class NetDrag3 : public NetTool {
 public:
  NetDrag3() : NetTool(kNetArrowEarly) {}
};
class NetDrag4 : public NetTool {
 public:
  NetDrag4() : NetTool(kNetArrowLate) {}
};
class NetDrag5 : public NetTool {
 public:
  NetDrag5() : NetTool(kNetArrowLate) {}
};

}  // namespace game
