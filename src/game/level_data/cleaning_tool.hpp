#pragma once

#include <string>
#include <string_view>

namespace game {

/// A cleaning tool with a stage of its own, beyond the seven stages every
/// level plays: its stage button brings it in, the child drags it, and its
/// head fades every spot of its dirt; the stage ends when none shows. The
/// controller's operations, the drag and head behaviours, the scene objects
/// the content check requires and the scene generator lays out, and the
/// built-in player's strokes all follow from this row and the levels' visits
/// of it (`AddedStage`).
struct CleaningTool {
  /// The tool's scene object, and the stem of its other names (below).
  std::string_view name{};
  /// Its prefab (content/prefabs/<prefab>.json): the tool with its head
  /// child, whose trigger cleans.
  std::string_view prefab{};
  /// The tool's picture (content/sprites/<picture>.svg), also on its stage
  /// button and its hint card.
  std::string_view picture{};
  /// The prefab of one spot of its dirt; spot k is named "<dirt>k" and every
  /// spot is tagged "<dirt>".
  std::string_view dirt_prefab{};
  std::string_view dirt{};
  /// A child of "Sounds" that plays while the head cleans.
  std::string_view sound{};
};

/// The head child, whose trigger fades the dirt.
[[nodiscard]] inline std::string head_of(const CleaningTool& tool) {
  return std::string(tool.name) + "Head";
}
/// The behaviour the stage attaches to the tool to make it draggable.
[[nodiscard]] inline std::string drag_of(const CleaningTool& tool) {
  return std::string(tool.name) + "Drag";
}
/// The stage button that brings the tool in.
[[nodiscard]] inline std::string button_of(const CleaningTool& tool) {
  return std::string(tool.name) + "Button";
}
/// The hint card's picture of the stage, a child of "HintBG".
[[nodiscard]] inline std::string hint_of(const CleaningTool& tool) {
  return "Hint" + std::string(tool.name);
}
/// The controller's operations: the stage opens (its button is enabled), the
/// button is tapped (the tool comes in), the tool has arrived (it can be dragged).
[[nodiscard]] inline std::string opening_of(const CleaningTool& tool) {
  return std::string(tool.name) + "True";
}
[[nodiscard]] inline std::string click_of(const CleaningTool& tool) {
  return "click" + std::string(tool.name);
}
[[nodiscard]] inline std::string arrival_of(const CleaningTool& tool) {
  return "AddDrag" + std::string(tool.name);
}
/// Spot k of the tool's dirt.
[[nodiscard]] inline std::string dirt_spot(const CleaningTool& tool, int k) {
  return std::string(tool.dirt) + std::to_string(k);
}

}  // namespace game
