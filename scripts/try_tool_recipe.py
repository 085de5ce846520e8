#!/usr/bin/env python3
"""Follows docs/architecture.md's recipe for a cleaning tool with a stage of its
own in a copy of the source tree and shows that the game then has it: a brush
that scrubs moss off the patio is added to level 2, after the vacuum, by
editing only the files the recipe lists; the level's scene is generated, the
game builds, its content check passes, the built-in player finishes the level
with the brush's award, and the copy's tests pass, the brush's own test among
them.

    python3 scripts/try_tool_recipe.py [--keep] [--jobs N]

The copy goes to a temporary folder (removed afterwards unless --keep) and is
built there, so the tree the script runs from is never touched.
"""

import json

from recipe_tree import Recipe, autoplay, fail, follow, level_table, replace_once

LEVEL = 2                 # the level that gets the brush
SCENE = LEVEL + 2
AWARD = 10                # what the brush's stage awards: a visit's default, the usual award
COMPLETION_BEFORE = 340   # level 2's completion score without the brush
LEVEL_FILE = f"src/game/levels/level_{LEVEL:02d}.cpp"
TEST_FILE = "tests/game/tools/brush_stage_test.cpp"
MOST_HAND_EDITED = 8
GENERATED = {f"content/scenes/{SCENE:02d}_level_{LEVEL}.json"}
PLAY_SECONDS = 200


# --- the recipe's steps -------------------------------------------------------

def tool_row(text):
    return replace_once(text, "inline constexpr std::array<CleaningTool, 0> kCleaningTools{};", """\
inline constexpr std::array<CleaningTool, 1> kCleaningTools{{
    {.name = "Brush",
     .prefab = "brush",
     .picture = "brush",
     .dirt_prefab = "moss",
     .dirt = "Moss",
     .sound = "MopSound"},
}};""", "tool_list.hpp")


def level_visit(text):
    """The brush comes after the vacuum and hands over to the refill, as the
    vacuum did; its award raises the completion score."""
    text = replace_once(text, """                             .next = {.operation = "PipeCome"},""",
                        """                             .next = {.operation = "BrushTrue"},""", LEVEL_FILE)
    text = replace_once(text, f".completion_score = {COMPLETION_BEFORE}}},",
                        f".completion_score = {COMPLETION_BEFORE + AWARD}}},", LEVEL_FILE)
    return replace_once(text, "      .placements = ", """\
      .added_stages = {{.tool = "Brush",
                        .dirt_count = 2,
                        .entry = {-3.37f, 0.7f},
                        .exit = {.to = {6.4f, -2.14f}, .time = 2},
                        .button_exit = {.to = {6.07f, -1.83f}, .time = 1},
                        .cheer = {.sounds = {"task", "task2"}, .particles = {"Particle2"}},
                        .next = {.operation = "PipeCome"}}},
      .placements = """, LEVEL_FILE)


def brush_prefab(_):
    return json.dumps({
        "name": "Brush",
        "comment": "A scrubbing brush; its bristles scrub the moss off the patio.",
        "sprite": {"image": "sprites/brush.svg", "size": [1.0, 2.6], "order": 40},
        "box_collider": {"size": [1.0, 2.6], "trigger": True},
        "children": [{
            "name": "BrushHead",
            "comment": "The bristles, at the bottom of the picture.",
            "position": [0, -0.97],
            "box_collider": {"size": [0.8, 0.5], "trigger": True},
            "behaviours": ["BrushHead"],
        }],
        "behaviours": ["KeepOffScreen"],
    }, indent=2) + "\n"


def brush_picture(_):
    return """\
<svg xmlns="http://www.w3.org/2000/svg" width="100" height="260" viewBox="0 0 100 260">
<g stroke-linejoin="round" stroke-linecap="round">
<rect x="44" y="4" width="12" height="190" rx="6" fill="#c98a4b" stroke="#8a5529" stroke-width="3"/>
<rect x="42" y="4" width="16" height="18" rx="6" fill="#7bc96f" stroke="#4c8f43" stroke-width="3"/>
<rect x="18" y="190" width="64" height="26" rx="8" fill="#f2b84b" stroke="#b9822a" stroke-width="3"/>
<path d="M24,216 V252 M34,216 V254 M44,216 V255 M56,216 V255 M66,216 V254 M76,216 V252"
 fill="none" stroke="#6b4a2b" stroke-width="5"/>
</g>
</svg>
"""


def moss_prefab(_):
    return json.dumps({
        "name": "Moss",
        "comment": "A patch of moss on the patio stones; the brush's bristles scrub it away.",
        "tag": "Moss",
        "sprite": {"image": "sprites/moss.svg", "size": [1.04, 0.64], "color": [1, 1, 1, 1],
                   "order": 5},
        "box_collider": {"size": [0.9, 0.5], "trigger": True, "enabled": False},
    }, indent=2) + "\n"


def moss_picture(_):
    return """\
<svg xmlns="http://www.w3.org/2000/svg" width="104" height="64" viewBox="0 0 104 64">
<g stroke-linejoin="round" stroke-linecap="round">
<path d="M10,36 C4,22 20,10 36,14 C46,4 68,6 76,14 C92,10 104,22 96,36 C102,48 86,60 70,54 C58,62 36,62 30,54 C16,58 4,48 10,36Z"
 fill="#6fae4f" stroke="#3f7a2e" stroke-width="3"/>
<circle cx="34" cy="30" r="5" fill="#8fd16a"/><circle cx="62" cy="24" r="4" fill="#8fd16a"/>
<circle cx="74" cy="40" r="5" fill="#4f8f3a"/><circle cx="46" cy="44" r="3.5" fill="#4f8f3a"/>
</g>
</svg>
"""


def expectations(text):
    """Level 2's completion score in the tests' table, with the brush's award."""
    row = f"{{{LEVEL},  \"tt\","
    lines = text.splitlines(keepends=True)
    matches = [k for k, line in enumerate(lines) if line.lstrip().startswith(row)]
    if len(matches) != 1 or f", {COMPLETION_BEFORE}}}," not in lines[matches[0]]:
        fail(f"tests' tables: not one row of level {LEVEL} ending on {COMPLETION_BEFORE}")
    k = matches[0]
    lines[k] = lines[k].replace(f", {COMPLETION_BEFORE}}},", f", {COMPLETION_BEFORE + AWARD}}},")
    return "".join(lines)


def brush_test(_):
    return f"""\
// The brush in level 2, played with the pointer: its stage opens after the
// vacuum's, its button brings it in, strokes of its bristles clear the moss,
// and the stage ends with its award and hands over to the refill.
#include <gtest/gtest.h>

#include "game/controller/level_controller.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/buttons.hpp"
#include "tool_play.hpp"

namespace {{

constexpr int kScene = {SCENE};
constexpr const char* kController = "Level{LEVEL}";
constexpr double kToolArrivesSeconds = 1.5;
constexpr double kNextStageOpens = 3;
/// From one, a spot fades by 0.07 an entry.
constexpr int kStrokesPerSpot = 15;
constexpr float kClear = 1.2f;

TEST(BrushStage, StrokesOfItsBristlesClearTheMossAndEndTheStage) {{
  test::ToolPlay play{{kScene}};
  play.harness.step();
  auto& controller = *play.harness.behaviour<game::LevelController>(kController);
  EXPECT_FALSE(play.object("BrushButton").get<platform::TapButton>().enabled());

  play.harness.call(kController, "BrushTrue");
  EXPECT_EQ(controller.stage(), game::Stage::Added);
  play.harness.tap("BrushButton");
  play.harness.run_for(kToolArrivesSeconds);
  const int before = play.harness.state().ScoreCounter;
  play.hold("Brush");
  for (const char* moss : {{"Moss1", "Moss2"}}) {{
    const platform::Vec2 at = play.where(moss);
    for (int i = 0; i < kStrokesPerSpot; ++i) {{
      play.head_to("Brush", "BrushHead", {{at.x, at.y + kClear}});
      play.head_to("Brush", "BrushHead", at);
    }}
    EXPECT_LE(play.alpha(moss), 0.0f) << moss;
  }}
  play.let_go();
  play.harness.step();
  EXPECT_EQ(play.harness.state().ScoreCounter, before + {AWARD});
  EXPECT_EQ(play.object("Brush").find_behaviour("BrushDrag"), nullptr);
  EXPECT_TRUE(play.harness.run_until(
      [&] {{ return controller.stage() == game::Stage::Refill; }}, kNextStageOpens));
}}

}}  // namespace
"""


RECIPE = [
    ("src/game/level_data/tool_list.hpp", tool_row),
    (LEVEL_FILE, level_visit),
    ("content/prefabs/brush.json", brush_prefab),
    ("content/sprites/brush.svg", brush_picture),
    ("content/prefabs/moss.json", moss_prefab),
    ("content/sprites/moss.svg", moss_picture),
    ("tests/content/level_scene_table.hpp", expectations),
    (TEST_FILE, brush_test),
]


def play_level(tree):
    """The level table lists the brush's stage, and the built-in player finishes
    the level with its award."""
    entry = next(lv for lv in level_table(tree)["levels"] if lv["level"] == LEVEL)
    if [stage["name"] for stage in entry.get("added_stages", [])] != ["Brush"]:
        fail(f"the level table's level {LEVEL} has no brush stage")
    score = autoplay(tree, SCENE, PLAY_SECONDS)
    if score != COMPLETION_BEFORE + AWARD:
        fail(f"the built-in player ended level {LEVEL} with {score} points, "
             f"not {COMPLETION_BEFORE + AWARD}")
    return f"the built-in player finished level {LEVEL} with {score} points"


def main():
    follow(Recipe("the brush", RECIPE, GENERATED, MOST_HAND_EDITED, play_level),
           "pool-tool-recipe-")

if __name__ == "__main__":
    main()
