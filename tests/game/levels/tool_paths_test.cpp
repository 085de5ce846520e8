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

#include "content/level_scene_table.hpp"
#include "level_play.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/tween/tweens.hpp"
#include "support/each_frame.hpp"

namespace {

using test::kStageButtonExits;
using test::kToolPaths;
using test::Path;
using test::StageButtonExits;
using test::ToolPaths;

using platform::Vec2;

struct Mover {
  const char* object;
  Path ToolPaths::*path;
};

constexpr Mover kMovers[] = {{"Basket", &ToolPaths::bin}, {"Mop", &ToolPaths::mop},
                             {"Net", &ToolPaths::net},    {"Vaccume", &ToolPaths::vacuum},
                             {"Pump", &ToolPaths::pump},  {"Pipe", &ToolPaths::pipe}};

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
