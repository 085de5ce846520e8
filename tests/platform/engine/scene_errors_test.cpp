/*
 * Loads scenes that are each broken in one way and checks how the failure is reported. A table
 * pairs each scene with the file, object and field its message must name, and one parameterized
 * test runs once per row. Two further tests cover what follows a failure: no behaviour of the
 * broken scene runs, and a scene change made during play logs the error where a direct load
 * throws.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/content/content_error.hpp"
#include "support/engine_harness.hpp"
#include "support/fixtures.hpp"
#include "support/probe_behaviour.hpp"

namespace {

struct BrokenScene {
  int scene;
  const char* file;    // the file the message must name
  const char* object;  // the object it must name ("" where none applies)
  const char* field;   // the field it must name ("" where none applies)
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a row; without it the
// struct would be shown as raw bytes.
void PrintTo(const BrokenScene& broken, std::ostream* out) {
  *out << "scene " << broken.scene << " (" << broken.file << ")";
}

constexpr BrokenScene kBrokenScenes[] = {
    {0, "00_not_json.json", "", ""},
    {1, "01_unknown_field.json", "Pump", "colour"},
    {2, "02_wrong_type.json", "Pump", "position"},
    {3, "03_unknown_class.json", "Pump", "behaviours"},
    {4, "04_missing_target.json", "Button", "tap_button.target"},
    {5, "05_missing_field_target.json", "Tool", "Probe.partner"},
    {6, "loop_b.json", "LoopB", "prefab"},  // found where the cycle closes
    {7, "07_missing_prefab.json", "Tool", "prefab"},
    {8, "08_wrong_type_in_child.json", "Kid", "sprite.order"},
    {9, "09_misspelt_behaviour_field.json", "Tool", "Probe.partnr"},
    {10, "10_number_beyond_double.json", "", ""},
    {11, "11_number_beyond_float.json", "Pump", "position"},
    {12, "12_whole_number_beyond_int.json", "Pump", "sprite.order"},
    {13, "13_prefab_name_too_long.json", "Tool", "prefab"},
    {14, "14_prefab_name_is_a_path.json", "Tool", "prefab"},
    {15, "huge_number.json", "", ""},
    {16, "16_nested_too_deep.json", "", ""},
    {17, "17_particle_burst_beyond_memory.json", "Sparks", "particles.burst"},
    {18, "18_particle_picture_not_a_text.json", "Confetti", "particles.images"},
};

class SceneErrorTest : public testing::TestWithParam<BrokenScene> {};

TEST_P(SceneErrorTest, NamesTheFileTheObjectAndTheFieldOnOneLine) {
  test::EngineHarness harness({.content = test::fixture_dir("broken_scenes")});
  // The scenes that break a field of Probe need the class to be known, or the class name would be
  // the error instead.
  test::Probe::register_on(harness.engine());
  const BrokenScene& c = GetParam();
  try {
    harness.load(c.scene);
    // Reached only if the load does not throw. An exception of another type is not caught below
    // and fails the test as well.
    FAIL() << "scene " << c.scene << " loaded";
  } catch (const platform::ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(c.file), std::string::npos) << message;
    // The quotes are part of the search, so the whole name must match. Row 8, for example, needs
    // "object 'Kid'" and "field 'sprite.order'".
    if (*c.object != '\0') {
      EXPECT_NE(message.find(std::string("object '") + c.object + "'"), std::string::npos)
          << message;
    }
    if (*c.field != '\0') {
      EXPECT_NE(message.find(std::string("field '") + c.field + "'"), std::string::npos) << message;
    }
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(BrokenScenes, SceneErrorTest, testing::ValuesIn(kBrokenScenes),
                         [](const auto& row) {
                           // Test names allow only letters, digits and underscores and must be
                           // unique, so the scene number serves and the file name cannot.
                           return "scene_" + std::to_string(row.param.scene);
                         });

TEST(SceneErrors, ABrokenSceneNeverRunsItsBehaviours) {
  test::EngineHarness harness({.content = test::fixture_dir("broken_scenes")});
  test::Probe::register_on(harness.engine());
  // The journal is shared by all tests in the program, so entries left by earlier ones must go
  // first.
  test::Probe::shared_journal().clear();
  EXPECT_THROW(harness.load(9), platform::ContentError);
  harness.step(2);
  EXPECT_TRUE(test::Probe::shared_journal().empty());
}

TEST(SceneErrors, ASceneChangeToABrokenSceneIsLoggedAndTheGameGoesOn) {
  test::EngineHarness harness({.content = test::fixture_dir("broken_scenes")});
  harness.engine().load_scene(1);
  harness.step();
  // The name of the unknown field in scene 1 stands for the whole message here.
  EXPECT_TRUE(harness.logged("colour"));
  harness.step();
}

}  // namespace
