// Screenshots of the levels rendered headless by the program itself, read back
// and sampled where the dump of the same frame puts the objects: at the start,
// while the built-in player has the pool drained, and when the level is done.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/recorded_input.hpp"
#include "e2e/screenshot_frame.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using test::Frame;
using test::Pixel;
using test::Vec2;

constexpr int kLevel1Scene = 3;
constexpr int kLastLevel = 10;
/// Long after the bin's entry tween (0.7 s) has settled.
constexpr double kBinInSeconds = 2.0;
/// Long enough for the whole autoplayed level, and then some.
constexpr double kWholeRunSeconds = 200;
/// After the player's last touch the end buttons need 0.1 s to start and 1 s to come in.
constexpr double kSettleSeconds = 2.0;
/// How far off its target an end button may stand once it has come in.
constexpr float kTargetTolerance = 0.05f;

// Regions sampled, as half-extents around an object's position (world units);
// each keeps inside the picture so that its edges do not count.
constexpr Vec2 kWaterMiddle{2.0f, 0.8f};  // the pool water (5.3 x 2.7)
constexpr Vec2 kBinMiddle{0.4f, 0.5f};    // the bin (1.4 x 1.6)
constexpr Vec2 kMudMiddle{0.6f, 0.3f};    // the mud patch (2.1 x 1.1)
constexpr Vec2 kPuddleMiddle{0.3f, 0.15f};
constexpr Vec2 kNextMiddle{0.7f, 0.25f};             // "Next" (1.8 x 0.9)
constexpr Vec2 kRoundButtonMiddle{0.35f, 0.35f};     // level 10's round buttons
constexpr Vec2 kGrownUpsButtonMiddle{0.22f, 0.22f};  // its smaller one for grown-ups

// Shares of the sampled points that must pass: a few points may fall on a
// leaf, a pebble, a tool passing by or a button's white symbol.
constexpr double kMost = 0.8;
constexpr double kMajority = 0.6;
constexpr double kHalf = 0.5;
constexpr double kFew = 0.2;
constexpr double kNearlyNone = 0.1;

/// A button that comes in when the level is done: where it comes to rest, how
/// much of it is sampled and the colour of its face.
struct EndButton {
  const char* name;
  Vec2 target;
  Vec2 middle;
  bool (*face_coloured)(Pixel);
  const char* colour;
};

constexpr float kNextY = -2.32f;
constexpr EndButton kLastLevelButtons[] = {
    {"Home", {-1.55f, 0.3f}, kRoundButtonMiddle, test::blue_coloured, "blue"},
    {"Reply", {0.03f, 0.3f}, kRoundButtonMiddle, test::green_coloured, "green"},
    // The store page, for grown-ups: smaller, apart in the corner.
    {"Rate", {5.35f, -2.75f}, kGrownUpsButtonMiddle, test::orange_coloured, "orange"}};

/// One level and the moments of its autoplayed run that the checks look at,
/// read off the run (it is deterministic): each lies well inside its stage.
struct LevelMoments {
  int level;
  const char* water;   ///< the pool water's object
  double drained_at;   ///< the pump has emptied the pool; the mud still lies on its floor
  double vacuumed_at;  ///< the mud is vacuumed; the pool is not yet refilled
  float next_x;        ///< where "Next" comes to rest (levels 1 to 9)
};

constexpr LevelMoments kLevels[] = {
    {1, "waterL", 19.5, 26.0, 3.7f},   {2, "WaterL", 19.25, 22.4, 4.02f},
    {3, "WaterL", 20.75, 24.4, 3.64f}, {4, "WaterL", 26.25, 30.0, 3.86f},
    {5, "WaterL", 22.0, 26.1, 3.81f},  {6, "WaterL", 22.25, 26.5, 3.81f},
    {7, "WaterL", 21.0, 25.1, 3.81f},  {8, "WaterL", 22.25, 26.4, 3.81f},
    {9, "WaterL", 23.25, 27.4, 3.81f}, {10, "WaterL", 22.75, 27.0, 0},
};

// Names the level in the test's messages instead of dumping the row's bytes.
[[maybe_unused]] void PrintTo(const LevelMoments& m, std::ostream* out) {
  *out << "level " << m.level;
}

int scene_of(const LevelMoments& m) {
  return m.level + 2;
}

std::vector<EndButton> end_buttons(const LevelMoments& m) {
  if (m.level == kLastLevel) return {std::begin(kLastLevelButtons), std::end(kLastLevelButtons)};
  return {{"Next", {m.next_x, kNextY}, kNextMiddle, test::green_coloured, "green"}};
}

std::string shown(double share) {
  return std::to_string(std::lround(share * 100)) + "%";
}

class LevelMomentsTest : public testing::TestWithParam<LevelMoments> {
 protected:
  Frame start() { return at(0, false); }
  Frame autoplayed(double seconds) { return at(seconds, true); }

  Frame at(double seconds, bool autoplay) {
    const std::string tag = "shot-" + std::to_string(std::lround(seconds * 1000));
    return test::capture(
        scratch_.path(), tag, scene_of(GetParam()), seconds,
        autoplay ? std::vector<std::string>{"--autoplay"} : std::vector<std::string>{});
  }

  /// The drained pool's frame, checked to be what `drained_at` promises.
  Frame drained() {
    const LevelMoments& m = GetParam();
    Frame frame = autoplayed(m.drained_at);
    EXPECT_LE(frame.scale_x(m.water).value_or(1), 0.01f)
        << "the pool is not empty at " << m.drained_at << " s: the built-in player's pace changed";
    EXPECT_GE(frame.alpha("MudL").value_or(0), 0.99f)
        << "the mud is going at " << m.drained_at << " s: the built-in player's pace changed";
    return frame;
  }

  test::ScratchFolder scratch_;
};

TEST_P(LevelMomentsTest, StartsWithTheWaterInThePoolAndTheBinMovesInFrontOfThePatio) {
  const LevelMoments& m = GetParam();
  const Frame first = start();
  const Frame later = at(kBinInSeconds, false);

  const auto water = first.position(m.water);
  ASSERT_TRUE(water) << "no " << m.water;
  const double watery = test::share_of(test::grid_over(*water, kWaterMiddle),
                                       [&](Vec2 p) { return test::water_coloured(first.at(p)); });
  EXPECT_GE(watery, kMost) << shown(watery) << " of the pool looks like water";

  // What lay behind the bin's place at first, then the green bin itself.
  const auto bin = later.position("Basket");
  ASSERT_TRUE(bin) << "no Basket";
  const auto points = test::grid_over(*bin, kBinMiddle);
  const double changed =
      test::share_of(points, [&](Vec2 p) { return test::differs(first.at(p), later.at(p)); });
  const double green =
      test::share_of(points, [&](Vec2 p) { return test::green_coloured(later.at(p)); });
  EXPECT_GE(changed, kMost) << shown(changed) << " of the bin's place changed";
  EXPECT_GE(green, kHalf) << shown(green) << " of the bin's place is green";
}

TEST_P(LevelMomentsTest, WhileDrainedTheBasinAndTheMudShowAndThePuddlesAreGone) {
  const LevelMoments& m = GetParam();
  const Frame full = start();
  const Frame empty = drained();

  const auto water = full.position(m.water);
  ASSERT_TRUE(water) << "no " << m.water;
  const double changed = test::share_of(test::grid_over(*water, kWaterMiddle), [&](Vec2 p) {
    return test::differs(full.at(p), empty.at(p));
  });
  EXPECT_GE(changed, kMost) << "only " << shown(changed) << " of the pool looks different drained";

  const auto mud = empty.position("MudL");
  ASSERT_TRUE(mud) << "no MudL";
  const double muddy = test::share_of(test::grid_over(*mud, kMudMiddle),
                                      [&](Vec2 p) { return test::mud_coloured(empty.at(p)); });
  EXPECT_GE(muddy, kMost) << "only " << shown(muddy) << " of the mud patch is brown";

  // A mopped puddle shows the patio where it lay.
  int puddles = 0;
  for (int k = 1; const auto spot = full.position("WaterSpot" + std::to_string(k)); ++k) {
    ++puddles;
    const std::string name = "WaterSpot" + std::to_string(k);
    EXPECT_LE(empty.alpha(name).value_or(1), 0.0f) << name << " is not mopped yet";
    const auto points = test::grid_over(*spot, kPuddleMiddle);
    const double before =
        test::share_of(points, [&](Vec2 p) { return test::patio_coloured(full.at(p)); });
    const double after =
        test::share_of(points, [&](Vec2 p) { return test::patio_coloured(empty.at(p)); });
    EXPECT_LE(before, kFew) << name << ": " << shown(before) << " looks like patio before mopping";
    EXPECT_GE(after, kMost) << name << ": only " << shown(after) << " looks like patio after";
  }
  EXPECT_GE(puddles, 2);
}

TEST_P(LevelMomentsTest, OnceVacuumedThePoolFloorShowsWhereTheMudWas) {
  const LevelMoments& m = GetParam();
  const Frame muddy = drained();
  const Frame clean = autoplayed(m.vacuumed_at);
  ASSERT_LE(clean.scale_x(m.water).value_or(1), 0.01f)
      << "the pool is not empty at " << m.vacuumed_at << " s: the built-in player's pace changed";
  ASSERT_LE(clean.alpha("MudL").value_or(1), 0.0f)
      << "the mud is still there at " << m.vacuumed_at << " s: the built-in player's pace changed";

  const auto mud = muddy.position("MudL");
  ASSERT_TRUE(mud) << "no MudL";
  const auto points = test::grid_over(*mud, kMudMiddle);
  const double brown =
      test::share_of(points, [&](Vec2 p) { return test::mud_coloured(clean.at(p)); });
  const double changed =
      test::share_of(points, [&](Vec2 p) { return test::differs(muddy.at(p), clean.at(p)); });
  EXPECT_LE(brown, kNearlyNone) << shown(brown) << " of the mud's place is still brown";
  EXPECT_GE(changed, kMost) << "only " << shown(changed) << " of the mud's place changed";
}

TEST_P(LevelMomentsTest, AtCompletionTheEndButtonsStandAtTheirTargets) {
  const LevelMoments& m = GetParam();
  // The built-in player's whole run, recorded; in levels 1 to 9 its last press
  // is the tap on "Next" that leaves the level, so the replay stops short of it.
  const fs::path record = scratch_.path() / "record.txt";
  const fs::path whole_dump = scratch_.path() / "whole.json";
  const auto whole = test::run_program({"--headless", "--scene", std::to_string(scene_of(m)),
                                        "--autoplay", "--seconds", std::to_string(kWholeRunSeconds),
                                        "--record", record.string(), "--dump", whole_dump.string()},
                                       scratch_.path() / "whole.stderr");
  ASSERT_EQ(whole.exit_code, 0) << whole.error_output;
  const auto final_state = nlohmann::json::parse(std::ifstream(whole_dump), nullptr, false);
  ASSERT_TRUE(final_state.contains("state"));
  const int final_score = final_state["state"]["GameManager"]["ScoreCounter"].get<int>();

  const auto input = test::RecordedInput::read(record);
  std::size_t kept = input.events.size();
  if (m.level != kLastLevel) {
    const auto tap = input.last_press();
    ASSERT_TRUE(tap) << "the built-in player never tapped";
    kept = *tap;
  }
  ASSERT_GT(kept, 0u);
  const fs::path replay = scratch_.path() / "replay.txt";
  input.write_first(kept, replay);
  const double done_at = input.time_of(kept - 1) + kSettleSeconds;

  const Frame done =
      test::capture(scratch_.path(), "done", scene_of(m), done_at, {"--input", replay.string()});
  ASSERT_EQ(done.scene(), scene_of(m)) << "the replay left the level";
  EXPECT_EQ(done.score(), final_score);

  for (const EndButton& button : end_buttons(m)) {
    const auto at = done.position(button.name);
    ASSERT_TRUE(at) << "no " << button.name;
    EXPECT_NEAR(at->x, button.target.x, kTargetTolerance) << button.name;
    EXPECT_NEAR(at->y, button.target.y, kTargetTolerance) << button.name;
    // Its face shows at the target, over whatever lies there; the points that
    // fall on its white symbol do not count.
    const double face = test::share_of(test::grid_over(button.target, button.middle),
                                       [&](Vec2 p) { return button.face_coloured(done.at(p)); });
    EXPECT_GE(face, kMajority) << button.name << ": only " << shown(face) << " of its place is "
                               << button.colour;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelMomentsTest, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<LevelMoments>& param) {
                           return "Level" + std::to_string(param.param.level);
                         });

class LevelScreenshotTest : public testing::Test {
 protected:
  test::ScratchFolder scratch_;
};

TEST_F(LevelScreenshotTest, TheScreenshotHasTheViewSize) {
  const Frame first = test::capture(scratch_.path(), "size", kLevel1Scene, 0);
  EXPECT_EQ(first.image.width, test::kShotWidth);
  EXPECT_EQ(first.image.height, test::kShotHeight);
}

TEST_F(LevelScreenshotTest, AScreenshotNotWrittenFailsTheRun) {
  const struct {
    const char* what;
    fs::path file;
    const char* seconds;
  } cases[] = {
      {"the run ends before the screenshot's moment", scratch_.path() / "late.png", "0.5"},
      {"the file cannot be written", scratch_.path() / "no-such-folder" / "shot.png", "1"},
  };
  const fs::path log = scratch_.path() / "run.log";
  for (const auto& c : cases) {
    const auto run = test::run_program(
        {"--headless", "--scene", std::to_string(kLevel1Scene), "--seconds", c.seconds,
         "--screenshot", c.file.string(), "--screenshot-at", "1", "--log", log.string()},
        scratch_.path() / "stderr.txt");
    EXPECT_NE(run.exit_code, 0) << c.what;
    EXPECT_FALSE(fs::exists(c.file)) << c.what;
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("--screenshot: "), std::string::npos) << c.what << "\n" << text;
    EXPECT_NE(run.error_output.find("--screenshot: "), std::string::npos) << c.what;
  }
}

}  // namespace
