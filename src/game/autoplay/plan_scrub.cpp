#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/autoplay/pace.hpp"
#include "game/autoplay/plans.hpp"
#include "game/autoplay/scene_view.hpp"
#include "game/level_data/tool_list.hpp"
#include "game/tools/scrub.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"

namespace game {

namespace {

/// A cleaning tool whose head fades dirt one step per entry.
struct ScrubTool {
  std::string tool;
  std::string behaviour_prefix;
  std::string head;
  /// Whether an object is dirt this tool cleans.
  std::function<bool(const platform::GameObject&)> is_dirt;
};

bool is_water_spot(const platform::GameObject& o) {
  return o.tag() == "WaterSpot";
}
bool is_mud(const platform::GameObject& o) {
  return o.name() == "MudL";
}

/// The mop, the vacuum and the cleaning tools with stages of their own.
std::vector<ScrubTool> scrub_tools() {
  std::vector<ScrubTool> tools{{"Mop", "MopDrag", "MopCollider", is_water_spot},
                               {"Vaccume", "VaccumeDrag", "VaccumeCollider", is_mud}};
  for (const CleaningTool& tool : kCleaningTools) {
    tools.push_back(
        {std::string(tool.name), drag_of(tool), head_of(tool),
         [dirt = tool.dirt](const platform::GameObject& o) { return o.tag() == dirt; }});
  }
  return tools;
}

// Dirt still to clean: visible and taking contact.
platform::GameObject* next_dirt(SceneObjects objects, const ScrubTool& tool) {
  for (platform::GameObject* o : objects) {
    if (!tool.is_dirt(*o) || !collider_enabled(*o)) continue;
    const auto a = sprite_alpha(*o);
    if (a && *a > 0) return o;
  }
  return nullptr;
}

// Holds the tool and strokes its head across the dirt's top edge: each
// stroke in is one entry, so one stroke per fade step clears it.
Gesture scrub(platform::GameObject& tool, platform::GameObject& head, platform::GameObject& dirt,
              platform::Vec2 grip) {
  const platform::Vec2 tool_at = flat_position(tool);
  const platform::Vec2 head_at = collider_centre(head);
  const platform::Vec2 dirt_at = collider_centre(dirt);
  // Pointer position that puts the head's centre on a world point.
  auto pointer_for = [&](platform::Vec2 head_target) {
    return platform::Vec2{head_target.x - (head_at.x - tool_at.x) + (grip.x - tool_at.x),
                          head_target.y - (head_at.y - tool_at.y) + (grip.y - tool_at.y)};
  };
  const float clear = collider_half_height(dirt) + collider_half_height(head) + kStrokeClearance;
  const platform::Vec2 in = pointer_for(dirt_at);
  const platform::Vec2 out = pointer_for({dirt_at.x, dirt_at.y + clear});
  const int strokes = static_cast<int>(std::ceil(sprite_alpha(dirt).value_or(1) / kFadeStep));
  Gesture g;
  g.press(grip).move_to(out, kStrokeFrames);
  for (int i = 0; i < strokes; ++i) g.move_to(in, kStrokeFrames).move_to(out, kStrokeFrames);
  return g.release();
}

}  // namespace

std::optional<Gesture> plan_scrub(platform::Engine& engine, SceneObjects objects) {
  static const std::vector<ScrubTool> tools = scrub_tools();
  for (const ScrubTool& t : tools) {
    platform::GameObject* tool = engine.find(t.tool);
    if (tool == nullptr || !carries_behaviour(*tool, t.behaviour_prefix)) continue;
    platform::GameObject* head = engine.find(t.head);
    platform::GameObject* dirt = next_dirt(objects, t);
    if (head == nullptr || dirt == nullptr) continue;
    if (auto grip = press_point(engine, *tool)) return scrub(*tool, *head, *dirt, *grip);
  }
  return std::nullopt;
}

}  // namespace game
