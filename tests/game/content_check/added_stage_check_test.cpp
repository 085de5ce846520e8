// The data side of a cleaning tool with a stage of its own, on a small fixture
// level that plays one (the shipped levels play none): the content check names
// each object of its stage a scene lacks, and an added stage whose tool is not
// in the list; the level table exports what the scene generator lays it out by.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/content_check/added_stage_requirements.hpp"
#include "game/content_check/check_content.hpp"
#include "game/content_check/level_table_export.hpp"
#include "game/tools/cleaning_tool_drag.hpp"
#include "support/fixtures.hpp"
#include "support/game_harness.hpp"

namespace {

using json = nlohmann::json;

constexpr std::array<game::CleaningTool, 1> kFixtureTools{{{
    .name = "Brush",
    .prefab = "brush",
    .picture = "brush",
    .dirt_prefab = "algae",
    .dirt = "Algae",
    .sound = "BrushSound",
}}};

game::LevelData fixture_level(std::string_view tool) {
  game::LevelData data;
  data.level = 11;
  data.scene.controller = "Level1";
  data.added_stages.push_back({
      .tool = tool,
      .dirt_count = 3,
      .entry = {-4.5f, -1.0f},
      .exit = {.to = {-6.0f, -1.5f}},
      .button_exit = {.to = {-6.9f, 0.5f}},
  });
  return data;
}

/// The content check's report on the fixture scene, of the fixture level's added stage.
std::string report_on(int scene, int* faults = nullptr) {
  test::GameHarness harness({.content = test::fixture_dir("added_stage")});
  // The fixture tool's head, as the game registers a listed tool's.
  harness.engine().registry().add(game::head_of(kFixtureTools[0]), [] {
    return std::make_unique<game::CleaningToolHead>(kFixtureTools[0]);
  });
  harness.load(scene);
  std::ostringstream out;
  const int found = game::check_requirements(
      harness.engine(), game::added_stage_requirements(fixture_level("Brush"), kFixtureTools),
      "Level1", "fixture", out);
  if (faults != nullptr) *faults = found;
  return out.str();
}

TEST(AddedStageCheck, NamesEachObjectOfTheStageTheSceneLacks) {
  int faults = 0;
  const std::string report = report_on(0, &faults);
  for (const char* expected : {
           "fixture: object 'BrushHead': has a collider that is not a trigger\n",
           "fixture: object 'BrushHead': has no behaviour 'BrushHead'\n",
           "fixture: object 'BrushButton': missing\n",
           "fixture: object 'Algae2': has no collider\n",
           "fixture: object 'Algae3': missing\n",
           "fixture: object 'HintBrush': is a child of 'nothing', expected 'HintBG'\n",
           "fixture: object 'BrushSound': missing\n",
       }) {
    EXPECT_NE(report.find(expected), std::string::npos) << expected << "in:\n" << report;
  }
  // What the scene has is not named: the tool, its head's place, the first spot.
  for (const char* present : {"'Brush'", "'BrushHead': is a child", "'Algae1'"}) {
    EXPECT_EQ(report.find(present), std::string::npos) << present << " in:\n" << report;
  }
  // Algae3 and BrushSound are each named twice (as sprite and collider, as
  // audio and a child of "Sounds"), as every requirement of a missing object is.
  EXPECT_EQ(faults, 9) << report;
}

TEST(AddedStageCheck, ASceneWithEveryObjectOfTheStagePasses) {
  int faults = -1;
  const std::string report = report_on(1, &faults);
  EXPECT_EQ(faults, 0) << report;
}

TEST(AddedStageCheck, AToolNotInTheListIsNamedAndNeedsNothingMore) {
  const game::LevelData data = fixture_level("Sponge");
  EXPECT_TRUE(game::added_stage_requirements(data, kFixtureTools).empty());
  std::ostringstream out;
  EXPECT_EQ(game::check_added_tools(data, out, kFixtureTools), 1);
  EXPECT_NE(out.str().find("level 11: an added stage plays the tool 'Sponge', which is not a "
                           "cleaning tool"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("the tools are Brush\n"), std::string::npos) << out.str();

  std::ostringstream known;
  EXPECT_EQ(game::check_added_tools(fixture_level("Brush"), known, kFixtureTools), 0);
  EXPECT_EQ(known.str(), "");
}

TEST(AddedStageExport, GivesTheGeneratorEveryNameAndPlaceOfTheStage) {
  const json stages = json::parse(game::added_stages_entry(fixture_level("Brush"), kFixtureTools));
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(stages[0], json::parse(R"({
      "name": "Brush", "prefab": "brush", "picture": "brush", "dirt_prefab": "algae",
      "dirt": {"prefix": "Algae", "count": 3}, "head": "BrushHead",
      "button_name": "BrushButton", "hint": "HintBrush", "click": "clickBrush",
      "sound": "BrushSound", "at": [-4.5, -1], "parked": [-6, -1.5], "button": [-6.9, 0.5]})"));
}

TEST(AddedStageExport, MarksAToolNotInTheList) {
  const json stages = json::parse(game::added_stages_entry(fixture_level("Sponge"), kFixtureTools));
  EXPECT_EQ(stages, json::parse(R"([{"name": "Sponge", "unknown": true}])"));
}

TEST(AddedStageExport, TheShippedLevelsExportNoAddedStages) {
  std::ostringstream out;
  game::export_level_table(out);
  for (const json& level : json::parse(out.str())["levels"]) {
    EXPECT_FALSE(level.contains("added_stages")) << level["level"];
  }
}

}  // namespace
