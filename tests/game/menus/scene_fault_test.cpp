// A level scene that cannot be loaded when the loading screen asks for it:
// the child gets the fault screen and its way back to the main menu, never
// an empty screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/engine/engine.hpp"
#include "support/game_harness.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kMainMenu = 0;
constexpr int kLoadingScene = 2;
constexpr double kLoadingSeconds = 4;
const char* const kLevelOneFile = "03_level_1.json";
/// What the log line names of the file: the whole name when there is one,
/// else the start every file of scene 3 has.
const char* const kLevelOneNamed = "03_";

struct Damage {
  const char* name;
  std::function<void(const fs::path& scene)> make;
};

void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

const Damage kDamages[] = {
    {"Missing", [](const fs::path& scene) { fs::remove(scene); }},
    {"CutInHalf", [](const fs::path& scene) { fs::resize_file(scene, fs::file_size(scene) / 2); }},
};

class SceneFaultTest : public testing::TestWithParam<Damage> {
 protected:
  SceneFaultTest() {
    fs::copy(test::content_dir(), content_, fs::copy_options::recursive);
    GetParam().make(content_ / "scenes" / kLevelOneFile);
  }

  /// Level 1 chosen and the loading screen run until it asks for the level.
  void reach_the_broken_level() {
    game_.state().SelectionJ = 1;
    game_.load(kLoadingScene);
    game_.run_for(kLoadingSeconds);
  }

  test::ScratchFolder scratch_;
  fs::path content_ = scratch_.path() / "content";
  test::GameHarness game_{{.content = content_}};
};

TEST_P(SceneFaultTest, ShowsTheFaultScreenAndLogsTheFile) {
  reach_the_broken_level();

  EXPECT_TRUE(game_.engine().scene_fault().has_value());
  EXPECT_NE(game_.engine().find("MenuButton"), nullptr);
  EXPECT_EQ(game_.engine().find("Loader"), nullptr);
  EXPECT_TRUE(game_.logged(kLevelOneNamed)) << testing::PrintToString(game_.log_lines());
}

TEST_P(SceneFaultTest, ItsButtonGoesBackToTheMainMenu) {
  reach_the_broken_level();
  game_.tap("MenuButton");
  game_.step();

  EXPECT_EQ(game_.engine().scene(), kMainMenu);
  EXPECT_NE(game_.engine().find("Play"), nullptr);
  EXPECT_FALSE(game_.engine().scene_fault().has_value());
}

TEST_P(SceneFaultTest, TheBackKeyGoesBackToTheMainMenu) {
  reach_the_broken_level();
  game_.press_key(platform::InputEvent::Key::Escape);
  game_.step();

  EXPECT_EQ(game_.engine().scene(), kMainMenu);
  EXPECT_NE(game_.engine().find("Play"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(LevelScene, SceneFaultTest, testing::ValuesIn(kDamages),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
