// Where the bin, the tools, the pump and the pipe come in and where they and
// the stage buttons go when their stage is over, in each level: the level is
// played through and each object's place is read in the frame its entry
// tween, then its exit tween, ends (whatever may move it on afterwards does
// not count). The points are the level design's, written out here by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "level_play.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/tween/tweens.hpp"
#include "support/each_frame.hpp"

namespace {

using platform::Vec2;

struct Path {
  Vec2 in;   ///< where the entry tween leaves it
  Vec2 out;  ///< where the exit tween leaves it
};

struct ToolPaths {
  int level;
  Path bin, mop, net, vacuum, pump, pipe;
};

// clang-format off
constexpr ToolPaths kToolPaths[] = {
    // level  bin in, out                     mop in, out                      net in, out                       vacuum in, out                   pump in, out                        pipe in, out
    {1,  {{0.07f, -1.84f},  {6.4f, -2.14f}},  {{3.308f, 0.4135f}, {6.4f, -2.14f}},  {{3.308f, 0.4135f}, {6.4f, -2.14f}},  {{3.15f, 0.7f},   {6.4f, -2.14f}},  {{3.36f, 0.2f},    {7.37f, 0.35f}},   {{5.79f, -0.46f},   {8.08f, -0.49f}}},
    {2,  {{1.85f, -2.34f},  {6.4f, -2.14f}},  {{-3.37f, 0.4135f}, {6.4f, -2.14f}},  {{-2.91f, 1.1024f}, {6.4f, -2.14f}},  {{-3.37f, 0.7f},  {6.4f, -2.14f}},  {{-3.28f, -1.57f}, {-9.15f, -1.57f}}, {{-5.3f, -1.98f},   {-8.11f, -2.06f}}},
    {3,  {{1.47f, -2.8f},   {6.4f, -2.14f}},  {{-3.35f, 0.79f},   {6.4f, -2.14f}},  {{-2.57f, 0.71f},   {6.4f, -2.14f}},  {{-3.06f, 0.26f}, {6.4f, -2.14f}},  {{1.58f, -1.37f},  {-9.15f, -1.57f}}, {{3.11f, -1.8f},    {10.7f, -1.83f}}},
    {4,  {{3.24f, -2.4f},   {6.4f, -2.14f}},  {{3.77f, 0.68f},    {6.4f, -2.14f}},  {{3.14f, 0.52f},    {6.4f, -2.14f}},  {{2.57f, 0.12f},  {6.4f, -2.14f}},  {{2.9f, -1.21f},   {6.2f, -0.9f}},    {{4.8f, -1.91f},    {7.9f, -1.85f}}},
    {5,  {{-0.23f, -2.16f}, {6.4f, -2.14f}},  {{-4.02f, 0.68f},   {6.4f, -2.14f}},  {{-3.11f, 0.52f},   {6.4f, -2.14f}},  {{-3.21f, 0.12f}, {6.4f, -2.14f}},  {{-1.26f, -1.5f},  {-6.2f, -1.53f}},  {{-3.7f, -1.95f},   {7.9f, -1.85f}}},
    {6,  {{2.42f, -2.4f},   {6.4f, -2.4f}},   {{-3.76f, 0.34f},   {-6.08f, 0.34f}}, {{-3.13f, 0.52f},   {-7.6f, -0.78f}}, {{-3.0f, 0.12f},  {-6.2f, 0.12f}},  {{-1.26f, -1.5f},  {-6.48f, -1.75f}}, {{-3.32f, -1.603f}, {-8.01f, -1.54f}}},
    {7,  {{-1.65f, -2.4f},  {6.4f, -2.4f}},   {{3.33f, 0.46f},    {-6.08f, 0.34f}}, {{3.03f, 0.206f},   {-7.6f, -0.78f}}, {{2.92f, 0.12f},  {7.7f, 0.12f}},   {{0.46f, -1.02f},  {6.6f, -1.02f}},   {{2.7f, -1.32f},    {8.05f, -1.32f}}},
    {8,  {{-2.54f, -2.15f}, {-6.4f, -2.15f}}, {{3.07f, 0.46f},    {6.97f, 0.46f}},  {{3.03f, 0.6f},     {6.3f, 0.62f}},   {{2.95f, 0.47f},  {6.07f, 0.47f}},  {{-0.2f, -0.8f},   {6.6f, -0.8f}},    {{1.96f, -1.22f},   {8.15f, -1.7f}}},
    {9,  {{0.25f, -1.75f},  {5.9f, -1.75f}},  {{3.28f, 0.46f},    {6.97f, 0.46f}},  {{3.24f, 0.6f},     {6.3f, 0.62f}},   {{2.82f, 0.47f},  {6.04f, 0.47f}},  {{3.26f, -0.8f},   {6.3f, -0.7f}},    {{5.22f, -1.35f},   {8.2f, -1.32f}}},
    {10, {{-1.48f, -2.09f}, {5.6f, -2.09f}},  {{3.53f, 0.02f},    {6.8f, 0.02f}},   {{3.35f, 0.58f},    {6.3f, 0.62f}},   {{3.04f, -0.11f}, {6.35f, -0.11f}}, {{-0.34f, -1.28f}, {6.44f, -1.28f}},  {{-4.88f, -1.74f},  {-8.3f, -1.7f}}},
};
// clang-format on

static_assert(std::size(kToolPaths) == game::kLevelCount, "one row per level of the game");

void PrintTo(const ToolPaths& row, std::ostream* out) {
  *out << "level " << row.level;
}

struct Mover {
  const char* object;
  Path ToolPaths::*path;
};

constexpr Mover kMovers[] = {{"Basket", &ToolPaths::bin}, {"Mop", &ToolPaths::mop},
                             {"Net", &ToolPaths::net},    {"Vaccume", &ToolPaths::vacuum},
                             {"Pump", &ToolPaths::pump},  {"Pipe", &ToolPaths::pipe}};

struct StageButtonExits {
  int level;
  Vec2 mop, net, vacuum;  ///< where "Btn1", "Btn2" and "Btn3" go once the mud is gone
};

constexpr Vec2 kBtn1Left{-5.7f, 1.77f};
constexpr Vec2 kBtn2Left{-5.47f, 0.76f};
constexpr Vec2 kBtn3Left{-5.66f, -0.27f};

// clang-format off
constexpr StageButtonExits kStageButtonExits[] = {
    {1,  {-5.77f, 1.78f}, {-5.95f, 0.55f}, {-6.07f, -0.74f}},
    {2,  {5.63f, 1.75f},  {5.63f, 0.55f},  {6.07f, -0.63f}},
    {3,  {5.63f, 1.75f},  {5.63f, 0.55f},  {6.07f, -0.63f}},
    {4,  {-5.5f, 1.33f},  {5.63f, 0.19f},  {6.07f, -0.95f}},
    {5,  {5.5f, 1.95f},   {5.3f, 0.94f},   {5.48f, -0.07f}},
    {6,  {5.34f, 1.62f},  {5.43f, 0.58f},  {5.48f, -0.4f}},
    {7,  kBtn1Left,       kBtn2Left,       kBtn3Left},
    {8,  kBtn1Left,       kBtn2Left,       kBtn3Left},
    {9,  kBtn1Left,       kBtn2Left,       kBtn3Left},
    {10, kBtn1Left,       kBtn2Left,       kBtn3Left},
};
// clang-format on

static_assert(std::size(kStageButtonExits) == game::kLevelCount, "one row per level of the game");

void PrintTo(const StageButtonExits& row, std::ostream* out) {
  *out << "level " << row.level;
}

struct StageButton {
  const char* object;
  Vec2 StageButtonExits::*exit;
};

constexpr StageButton kStageButtons[] = {{"Btn1", &StageButtonExits::mop},
                                         {"Btn2", &StageButtonExits::net},
                                         {"Btn3", &StageButtonExits::vacuum}};

constexpr float kNear = 1e-4f;
/// After the last stage the pipe (level 1) or the vacuum may still be leaving.
constexpr double kLastExitWithin = 4.0;

/// Where each watched object stood in the frame one of its tweens ended:
/// looked at every frame before the frame's tweens run, so it sees the object
/// as the ended tween left it.
class TweenEnds {
 public:
  void watch(const std::string& name) { watched_[name]; }

  void look(platform::Engine& engine) {
    for (auto& [name, seen] : watched_) {
      const platform::GameObject* o = engine.find(name);
      if (o == nullptr) continue;
      std::vector<platform::TweenId> running = engine.tweens().running(*o);
      for (const platform::TweenId id : seen.running) {
        if (std::find(running.begin(), running.end(), id) == running.end()) {
          seen.ends.push_back({o->position().x, o->position().y});
        }
      }
      seen.running = std::move(running);
    }
  }

  /// Where the object stood at each end of one of its tweens, in order.
  const std::vector<Vec2>& ends(const std::string& name) { return watched_.at(name).ends; }

 private:
  struct Seen {
    std::vector<platform::TweenId> running;
    std::vector<Vec2> ends;
  };
  std::map<std::string, Seen> watched_;
};

void expect_near(Vec2 seen, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(seen.x, expected.x, kNear) << what;
  EXPECT_NEAR(seen.y, expected.y, kNear) << what;
}

/// Plays the level to its end, noting the watched objects' tween ends, and on
/// until each has been seen to come in (or be stopped) and leave.
void play_through(int level, TweenEnds& ends, const std::vector<std::string>& watched) {
  test::LevelPlay play(level);
  test::GameHarness& game = play.game();
  for (const std::string& name : watched) ends.watch(name);
  test::each_frame(game.engine(), [&] { ends.look(game.engine()); });
  ASSERT_TRUE(play.play_to_end());
  game.run_until(
      [&] {
        return std::all_of(watched.begin(), watched.end(),
                           [&](const std::string& name) { return ends.ends(name).size() >= 2; });
      },
      kLastExitWithin);
}

class ToolPathsTest : public testing::TestWithParam<ToolPaths> {};

TEST_P(ToolPathsTest, EachComesInToItsEntryAndLeavesToItsExit) {
  const ToolPaths& paths = GetParam();
  TweenEnds ends;
  std::vector<std::string> watched;
  for (const Mover& m : kMovers) watched.emplace_back(m.object);
  play_through(paths.level, ends, watched);

  for (const Mover& m : kMovers) {
    const std::vector<Vec2>& seen = ends.ends(m.object);
    ASSERT_GE(seen.size(), 2U) << m.object << " did not come in and leave";
    expect_near(seen[0], (paths.*m.path).in, std::string(m.object) + " entry");
    expect_near(seen[1], (paths.*m.path).out, std::string(m.object) + " exit");
  }
}

class StageButtonExitsTest : public testing::TestWithParam<StageButtonExits> {};

TEST_P(StageButtonExitsTest, EachButtonLeavesToItsPlace) {
  const StageButtonExits& exits = GetParam();
  TweenEnds ends;
  std::vector<std::string> watched;
  for (const StageButton& b : kStageButtons) watched.emplace_back(b.object);
  play_through(exits.level, ends, watched);

  // Its rocking ended at its tap; one of the tweens after it ends at its exit
  // (the slide that then takes it out of view ends elsewhere).
  for (const StageButton& b : kStageButtons) {
    const std::vector<Vec2>& seen = ends.ends(b.object);
    ASSERT_GE(seen.size(), 2U) << b.object << " did not rock and leave";
    const Vec2 exit = exits.*b.exit;
    const bool reached = std::any_of(seen.begin() + 1, seen.end(), [exit](Vec2 p) {
      return std::abs(p.x - exit.x) <= kNear && std::abs(p.y - exit.y) <= kNear;
    });
    EXPECT_TRUE(reached) << b.object << " never stopped at its exit (" << exit.x << ", " << exit.y
                         << "); last stop (" << seen.back().x << ", " << seen.back().y << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, StageButtonExitsTest, testing::ValuesIn(kStageButtonExits),
                         [](const testing::TestParamInfo<StageButtonExits>& row) {
                           return "Level" + std::to_string(row.param.level);
                         });

INSTANTIATE_TEST_SUITE_P(AllLevels, ToolPathsTest, testing::ValuesIn(kToolPaths),
                         [](const testing::TestParamInfo<ToolPaths>& row) {
                           return "Level" + std::to_string(row.param.level);
                         });

}  // namespace
