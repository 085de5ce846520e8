// The content check's measurement of tap targets: the shipped scenes pass,
// and a copy with one target shrunk under the floor, or moved onto a
// neighbour, is named with its scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/content_check/check_content.hpp"
#include "support/game_harness.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// One row of the test: a single edit to one object of one scene, and the start of the fault it
// must cause.
struct TargetFault {
  const char* scene_file;
  const char* object;
  /// Laid over the object's keys in the copy (a JSON merge patch).
  const char* patch;
  /// The fault the check must report, from the object it names on.
  const char* expected;
};

void PrintTo(const TargetFault& row, std::ostream* out) {
  *out << row.object << " in " << row.scene_file;
}

/// Every line of the check's report that names `file`.
std::string lines_naming(const std::string& report, const std::string& file) {
  // Keeps whole lines with their line ends, so an empty result means that the report has nothing
  // on this file.
  std::istringstream in(report);
  std::string line;
  std::string found;
  while (std::getline(in, line)) {
    if (line.find(file) != std::string::npos) found += line + '\n';
  }
  return found;
}

// Searches depth first: an object, then its children, then its next sibling, and the first match
// wins. The result points into the document itself, so edits through it change what is written out
// later. Null when no object has the name.
json* find_object(json& objects, const std::string& name) {
  for (json& object : objects) {
    if (object.value("name", "") == name) return &object;
    if (object.contains("children")) {
      if (json* child = find_object(object["children"], name)) return child;
    }
  }
  return nullptr;
}

class TapTargetCheck : public testing::TestWithParam<TargetFault> {};

TEST_P(TapTargetCheck, PassesOnTheShippedSceneAndNamesTheBrokenTarget) {
  const TargetFault& row = GetParam();
  std::ostringstream shipped;
  // The return value is left aside and the lines of this scene are looked at instead, so a fault
  // in another scene does not fail this row.
  game::check_content(test::content_dir(), shipped);
  EXPECT_EQ(lines_naming(shipped.str(), row.scene_file), "");

  test::ScratchFolder dir;
  const fs::path content = dir.path() / "content";
  // The edit goes into a scratch copy of the whole content, which leaves the shipped files as they
  // are for the other rows.
  fs::copy(test::content_dir(), content, fs::copy_options::recursive);
  const fs::path scene = content / "scenes" / row.scene_file;
  json doc = json::parse(std::ifstream(scene));
  json* object = find_object(doc["objects"], row.object);
  ASSERT_NE(object, nullptr) << row.object;
  // A merge patch replaces the keys it names and keeps the rest: a new radius leaves the
  // collider's other keys, while an array such as a position is replaced whole.
  object->merge_patch(json::parse(row.patch));
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the check reads the file.
  std::ofstream(scene) << doc.dump();

  std::ostringstream broken;
  EXPECT_NE(game::check_content(content, broken), 0);
  // For the first row this gives "00_main_menu.json: object 'Play': tap target 0.88 x 0.44". The
  // report's line may go on after it.
  const std::string expected = std::string(row.scene_file) + ": object " + row.expected;
  EXPECT_NE(lines_naming(broken.str(), row.scene_file).find(expected), std::string::npos)
      << broken.str();
}

// The object patched is not always the one reported. Moving No is reported on Yes, moving Btn2 on
// Btn1, and the patch on Pop reaches its child okbtn. A circle is measured by its diameter: radius
// 0.35 gives 0.7 x 0.7.
INSTANTIATE_TEST_SUITE_P(
    Scenes, TapTargetCheck,
    testing::Values(
        TargetFault{"00_main_menu.json", "Play", R"({"scale": 0.4})",
                    "'Play': tap target 0.88 x 0.44"},
        TargetFault{"00_main_menu.json", "CloseBtns", R"({"circle_collider": {"radius": 0.35}})",
                    "'CloseBtns': tap target 0.7 x 0.7"},
        TargetFault{"00_main_menu.json", "No", R"({"position": [-1.2, -1.05]})",
                    "'Yes': tap target overlaps 'No'"},
        TargetFault{"01_level_selection.json", "LevelButton4", R"({"scale": 0.5})",
                    "'LevelButton4': tap target 0.65 x 0.65"},
        TargetFault{"03_level_1.json", "Hint", R"({"scale": 0.8})",
                    "'Hint': tap target 0.896 x 0.896"},
        TargetFault{"07_level_5.json", "Btn2", R"({"position": [5.0, 1.4]})",
                    "'Btn1': tap target overlaps 'Btn2'"},
        TargetFault{"10_level_8.json", "Pop",
                    R"({"child_overrides": {"okbtn": {"box_collider": {"size": [1.5, 0.8]}}}})",
                    "'okbtn': tap target 1.5 x 0.8"},
        TargetFault{"12_level_10.json", "Home", R"({"scale": 0.5})",
                    "'Home': tap target 0.56 x 0.56"}),
    [](const auto& row) {
      // Yields names such as 00_main_menu_Play. The object's name keeps rows of the same scene
      // apart, as GoogleTest needs unique names.
      return fs::path(row.param.scene_file).stem().string() + "_" + row.param.object;
    });

}  // namespace
