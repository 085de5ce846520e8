#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/tools/tool_drag.hpp"
#include "platform/math/vec.hpp"

namespace platform {
class GameObject;
}

namespace game {

/// A tool that works while it is held: its head, a child object with a
/// trigger, acts on what it enters (the mop on water spots, the net on
/// leaves, the vacuum on the mud). The places it names for switch access put
/// the head's centre on each thing still to do.
class HeadTool : public ToolDrag {
 public:
  /// Whether the head acts on an object (its own rule, kept by the head's behaviour).
  using WorksOn = std::function<bool(const platform::GameObject&)>;

  HeadTool(std::string head, WorksOn works_on)
      : head_(std::move(head)), works_on_(std::move(works_on)) {}

  /// For each object the head acts on that still takes contact and shows,
  /// the tool's position that puts the head's centre on the object's centre.
  [[nodiscard]] std::vector<platform::Vec2> drop_places() const override;
  [[nodiscard]] bool works_while_held() const override { return true; }

 private:
  std::string head_;
  WorksOn works_on_;
};

}  // namespace game
