/*
 * Turns the stages a level adds into the list of things its scene must hold, and reports stages
 * whose tool is unknown. Both jobs walk the same `added_stages` and look the tool up with
 * `cleaning_tool`: a stage whose tool is found goes through `tool_needs`, and one whose tool is
 * not found yields no requirements, only a fault line from `check_added_tools`.
 */
#include "game/content_check/added_stage_requirements.hpp"

#include <ostream>
#include <string>
#include <string_view>

#include "game/controller/level_names.hpp"
#include "game/level_data/level_table.hpp"

namespace game {

namespace {

using K = ComponentKind;

/// The sounds prefab's object, which holds every sound of a level.
constexpr std::string_view kSounds = "Sounds";

// `name` is what the kind is compared with, such as a parent, a behaviour or an operation; it
// stays empty where having the component is enough.
void add(std::vector<Requirement>& needs, std::string object, K kind, std::string name = {}) {
  needs.push_back({std::move(object), kind, std::move(name)});
}

// Appends nine fixed requirements plus two for each dirt spot, so a stage with `dirt_count` 3 adds
// 15. Spots are numbered from 1, and a count of 0 adds none.
void tool_needs(std::vector<Requirement>& needs, const CleaningTool& tool,
                const AddedStage& stage) {
  const std::string name(tool.name);
  add(needs, name, K::Sprite);
  add(needs, name, K::Collider);  // the pointer picks it up by it
  add(needs, head_of(tool), K::ChildOf, name);
  add(needs, head_of(tool), K::TriggerCollider);
  // The head's behaviour, registered under the head's own name, does the cleaning.
  add(needs, head_of(tool), K::Behaviour, head_of(tool));
  add(needs, button_of(tool), K::TapButton, click_of(tool));
  for (int k = 1; k <= stage.dirt_count; ++k) {
    add(needs, dirt_spot(tool, k), K::Sprite);
    add(needs, dirt_spot(tool, k), K::Collider);
  }
  add(needs, hint_of(tool), K::ChildOf, std::string(names::kHintPanel));
  add(needs, std::string(tool.sound), K::ChildOf, std::string(kSounds));
  add(needs, std::string(tool.sound), K::Audio);
}

}  // namespace

std::vector<Requirement> added_stage_requirements(const LevelData& data,
                                                  std::span<const CleaningTool> tools) {
  std::vector<Requirement> needs;
  for (const AddedStage& stage : data.added_stages) {
    if (const CleaningTool* tool = cleaning_tool(tools, stage.tool)) {
      tool_needs(needs, *tool, stage);
    }
  }
  return needs;
}

std::vector<Requirement> added_stage_requirements(int level) {
  return added_stage_requirements(level_data(level));
}

// The result counts stages, not tools: two stages with the same unknown tool write two lines and
// return 2.
int check_added_tools(const LevelData& data, std::ostream& out,
                      std::span<const CleaningTool> tools) {
  int faults = 0;
  for (const AddedStage& stage : data.added_stages) {
    if (cleaning_tool(tools, stage.tool) != nullptr) continue;
    out << "level " << data.level << ": an added stage plays the tool '" << stage.tool
        << "', which is not a cleaning tool (kCleaningTools in level_data/tool_list.hpp); the "
           "tools are";
    if (tools.empty()) out << " none";
    for (const CleaningTool& tool : tools) out << ' ' << tool.name;
    out << '\n';
    ++faults;
  }
  return faults;
}

}  // namespace game
