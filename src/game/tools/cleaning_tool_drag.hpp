#pragma once

#include "game/level_data/cleaning_tool.hpp"
#include "game/tools/head_tool.hpp"
#include "platform/core/behaviour.hpp"

namespace platform {
class BehaviourRegistry;
class Collider;
}  // namespace platform

namespace game {

/// The drag of a cleaning tool with a stage of its own (tool_list.hpp): the
/// tool follows the pointer while it is held, drawn above everything, and
/// goes back where it rests when let go. Its head does the cleaning.
class CleaningToolDrag : public HeadTool {
 public:
  explicit CleaningToolDrag(const CleaningTool& tool);

  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;
};

/// The head of such a tool: each entry into a spot of its dirt fades it one
/// step and keeps the tool's sound going; leaving the spot stops the sound.
class CleaningToolHead : public platform::Behaviour {
 public:
  explicit CleaningToolHead(const CleaningTool& tool) : tool_(&tool) {}

  void on_trigger_enter(platform::Collider& other) override;
  void on_trigger_exit(platform::Collider& other) override;

 private:
  [[nodiscard]] bool touches_dirt(const platform::Collider& other) const;
  const CleaningTool* tool_;
};

/// Registers every cleaning tool's drag and head behaviours under their names
/// (drag_of and head_of the tool's row).
void register_cleaning_tools(platform::BehaviourRegistry& registry);

}  // namespace game
