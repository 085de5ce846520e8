// The program's content check on a copy of the content with one object
// removed, and the headless program's time-out run that ships as a smoke test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/engine_harness.hpp"
#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// A missing or malformed file makes the parse throw, so the calling test fails there instead of
// going on with an empty document.
json read_json(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

struct RemovedObject {
  const char* scene_file;
  const char* object;
};

// GoogleTest finds this overload by the argument's type and uses it to describe the parameter when
// a case fails.
void PrintTo(const RemovedObject& removed, std::ostream* out) {
  *out << removed.object << " from " << removed.scene_file;
}

/// A copy of the shipped content in `dir`, to break.
fs::path copy_of_content(const test::ScratchFolder& dir) {
  // The copy lives inside the scratch folder, so the caller has to keep that folder alive until
  // the program has run.
  const fs::path content = dir.path() / "content";
  fs::copy(test::content_dir(), content, fs::copy_options::recursive);
  return content;
}

class CheckContentRemoved : public testing::TestWithParam<RemovedObject> {};

// Each case deletes one named object from a copied scene, runs the program on that copy, and
// expects a failing exit code with exactly that object reported.
TEST_P(CheckContentRemoved, ProgramNamesTheSceneAndTheObjectThatIsMissing) {
  const RemovedObject& removed = GetParam();
  test::ScratchFolder dir;
  const fs::path content = copy_of_content(dir);
  const fs::path scene = content / "scenes" / removed.scene_file;
  json doc = read_json(scene);
  // A reference, so erasing from it changes the document that is written back below.
  auto& objects = doc["objects"];
  const auto before = objects.size();
  // An object without a name reads as an empty string here and is kept.
  objects.erase(
      std::remove_if(objects.begin(), objects.end(),
                     [&](const json& o) { return o.value("name", "") == removed.object; }),
      objects.end());
  // Exactly one object must have gone. A name that matches none or several stops the test before
  // the program runs, as the single-fault expectation would no longer fit.
  ASSERT_EQ(objects.size() + 1, before);
  // The temporary stream closes at the end of this statement, so the whole scene is on disk before
  // the program reads it.
  std::ofstream(scene) << doc.dump();

  const auto result = test::run_program({"--check-content", "--content", content.string()},
                                        dir.path() / "stderr.txt");
  EXPECT_NE(result.exit_code, 0);
  const std::string expected =
      std::string(removed.scene_file) + ": object '" + removed.object + "': missing";
  EXPECT_NE(result.error_output.find(expected), std::string::npos) << result.error_output;
  // Only that one fault: the other scenes and objects are untouched.
  EXPECT_NE(result.error_output.find("1 fault"), std::string::npos) << result.error_output;
}

INSTANTIATE_TEST_SUITE_P(LevelAndMenu, CheckContentRemoved,
                         testing::Values(RemovedObject{"07_level_5.json", "Btn2"},
                                         RemovedObject{"00_main_menu.json", "Play"},
                                         RemovedObject{"scene_fault.json", "MenuButton"}),
                         [](const auto& row) {
                           // Test names may hold only letters, digits and underscores, so the
                           // extension is dropped: "07_level_5.json" with "Btn2" becomes
                           // "07_level_5_Btn2".
                           return fs::path(row.param.scene_file).stem().string() + "_" +
                                  row.param.object;
                         });

TEST(CheckContent, ProgramNamesALevelWhoseBackdropIsAnotherSettings) {
  test::ScratchFolder dir;
  const fs::path content = copy_of_content(dir);
  // Level 2 is by the sea; its scene is made to draw the garden instead.
  const fs::path scene = content / "scenes" / "04_level_2.json";
  json doc = read_json(scene);
  // Taken by reference, so the new image path lands in the document and not in a copy.
  for (json& o : doc["objects"]) {
    if (o.value("name", "") == "Background") o["sprite"]["image"] = "sprites/bg_garden.svg";
  }
  std::ofstream(scene) << doc.dump();

  const auto result = test::run_program({"--check-content", "--content", content.string()},
                                        dir.path() / "stderr.txt");
  EXPECT_NE(result.exit_code, 0);
  EXPECT_NE(result.error_output.find("04_level_2.json: object 'Background': draws "
                                     "'sprites/bg_garden.svg', level 2's setting 'seaside' draws "
                                     "'sprites/bg_seaside.svg'"),
            std::string::npos)
      << result.error_output;
  EXPECT_NE(result.error_output.find("1 fault"), std::string::npos) << result.error_output;
}

TEST(CheckContent, HeadlessRunOfLevelThreeTimesOut) {
  test::ScratchFolder dir;
  const fs::path log = dir.path() / "l.txt";
  const fs::path dump = dir.path() / "d.json";
  const auto result = test::run_program({"--headless", "--scene", "5", "--seconds", "190", "--log",
                                         log.string(), "--dump", dump.string()},
                                        dir.path() / "stderr.txt");
  // Stops here on failure, since the checks below read the log and the dump this run writes.
  ASSERT_EQ(result.exit_code, 0) << result.error_output;
  std::ifstream log_in(log);
  const std::string log_text{std::istreambuf_iterator<char>(log_in), {}};
  EXPECT_NE(log_text.find(" Reload Scene "), std::string::npos);

  // The clock texts are the objects the controller's fields name in the scene.
  std::map<std::string, std::string> field_objects;
  const json scene = read_json(test::content_dir() / "scenes" / "05_level_3.json");
  for (const json& o : scene["objects"]) {
    if (o.value("name", "") != "Level3") continue;
    for (const json& b : o["behaviours"]) {
      // Entries that are not objects carry no fields and are skipped. If several are objects, the
      // last one's fields are kept.
      if (b.is_object()) field_objects = b["fields"].get<std::map<std::string, std::string>>();
    }
  }
  // Without both names, the lookups at the end would search for an object with an empty name.
  ASSERT_TRUE(field_objects.contains("minute") && field_objects.contains("second"));
  std::map<std::string, std::string> texts;
  const json state = read_json(dump);
  for (const json& o : state["objects"]) {
    if (o.contains("text")) texts[o["name"].get<std::string>()] = o["text"].get<std::string>();
  }
  // Two lookups: the field gives an object's name, and that name gives its text. An object absent
  // from the dump yields an empty string, which fails against "0".
  EXPECT_EQ(texts[field_objects["minute"]], "0");
  EXPECT_EQ(texts[field_objects["second"]], "0");
}

}  // namespace
