// The ten level scenes as the game loads them: every object the level code
// names is there with the component it uses, and the scene starts in the
// state the stages expect (dirt visible, places and panels hidden, tools and
// end buttons waiting off screen, the bin arriving over its drop zone).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/level_scene_table.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/buttons.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::GameObject;
using test::LevelScene;

constexpr float kScreenHalfWidth = 6.4f;
constexpr float kScreenHalfHeight = 3.6f;
constexpr float kMinPlaceDistance = 1.0f;   // placing a thing must be a real drag
constexpr float kBinArrivalSeconds = 1.5f;  // the bin's entry tween takes 0.7 s
// The bin's open top lies this fraction of the picture's height below its top edge.
constexpr float kBinOpeningFromTop = 31.0f / 160.0f;
// The backdrops' ground (patio and flower strip) ends this high; a shelf holds
// what stands on it to within this much.
constexpr float kGroundTop = 1.4f;
constexpr float kShelfFit = 0.02f;

std::string numbered(const char* prefix, int k) {
  return prefix + std::to_string(k);
}

// An object without a sprite gives -1, which matches neither the 0 nor the 1 the tests expect, so
// a missing sprite fails the comparison instead of crashing.
float alpha_of(GameObject& o) {
  const auto* s = o.find<platform::Sprite>();
  return s == nullptr ? -1.0f : s->color.a;
}

// Tells only that the component is there, not that it is enabled; the ForHint check reads
// enabled() itself for that reason.
bool has_collider(GameObject& o) {
  return o.find<platform::Collider>() != nullptr;
}

// Judges the object's position alone, so a picture may still reach over the edge while its object
// counts as on screen, or the other way round.
bool on_screen(GameObject& o) {
  const platform::Vec3 p = o.position();
  return std::abs(p.x) < kScreenHalfWidth && std::abs(p.y) < kScreenHalfHeight;
}

// Each test of each level gets its own fixture and so a freshly loaded game; what one test moves
// or plays cannot reach another.
class LevelSceneTest : public ::testing::TestWithParam<LevelScene> {
 protected:
  // Level scenes follow one another from scene 3: level 1 loads scene 3 and level 10 loads scene
  // 12.
  LevelSceneTest() : game_({.scene = GetParam().level + 2}) {}

  // Missing objects and components are found through the log, so these two phrases must match the
  // logged wording. If that wording changes, the check finds nothing and passes.
  void expect_no_missing_objects() {
    for (const std::string& line : game_.log_lines()) {
      EXPECT_EQ(line.find("Missing scene object"), std::string::npos) << line;
      EXPECT_EQ(line.find(" has no "), std::string::npos) << line;
    }
  }

  test::GameHarness game_;
};

// The three seconds let lookups made after loading reach the log too, past the bin's entry.
TEST_P(LevelSceneTest, RunsWithoutMissingObjects) {
  game_.run_for(3.0);
  expect_no_missing_objects();
}

// No frames are run here before the checks, so they see the scene as the harness hands it over.
TEST_P(LevelSceneTest, DirtIsVisibleAndWaitsForItsTool) {
  const LevelScene& lv = GetParam();
  for (int k = 1; k <= lv.spot_count; ++k) {
    GameObject& spot = game_.object(numbered("WaterSpot", k));
    EXPECT_EQ(spot.tag(), "WaterSpot");
    EXPECT_FLOAT_EQ(alpha_of(spot), 1.0f) << spot.name();
    EXPECT_TRUE(has_collider(spot)) << spot.name();
  }
  EXPECT_FLOAT_EQ(alpha_of(game_.object("MudL")), 1.0f);
  EXPECT_TRUE(has_collider(game_.object("MudL")));
  for (int k = 1; k <= lv.leaf_count; ++k) {
    GameObject& leaf = game_.object(numbered(lv.leaf_prefix, k));
    EXPECT_EQ(leaf.tag(), "P");
    EXPECT_TRUE(has_collider(leaf)) << leaf.name();
  }
  // The water starts at its full size; the hose test also relies on this when it measures the pool
  // by the unscaled picture size.
  const platform::Vec3 water_scale = game_.object(lv.water).local_scale();
  EXPECT_FLOAT_EQ(water_scale.x, 1.0f);
  EXPECT_FLOAT_EQ(water_scale.y, 1.0f);
}

TEST_P(LevelSceneTest, ContainersHoldOnlyTheirOwnChildren) {
  // The level counts trash in the bin and leaves in the net on top of these.
  EXPECT_EQ(game_.object("Basket").child_count(), GetParam().bin_own_children);
  EXPECT_EQ(game_.object("Net").child_count(), 4U);
}

TEST_P(LevelSceneTest, TrashLiesOnScreenOutsideTheDropZone) {
  const LevelScene& lv = GetParam();
  for (int k = 1; k <= lv.trash_count; ++k) {
    GameObject& piece = game_.object(numbered(lv.trash_prefix, k));
    const platform::Vec3 p = piece.position();
    EXPECT_EQ(piece.tag(), lv.trash_tag) << piece.name();
    EXPECT_TRUE(has_collider(piece)) << piece.name();
    EXPECT_TRUE(on_screen(piece)) << piece.name();
    // The zone's bounds are exclusive, so a piece lying exactly on an edge still counts as
    // outside.
    EXPECT_FALSE(lv.drop_zone.contains(p.x, p.y)) << piece.name();
  }
}

TEST_P(LevelSceneTest, DisplacedThingsHaveHiddenPlacesAwayFromThem) {
  const LevelScene& lv = GetParam();
  for (int k = 1; k <= lv.thing_count; ++k) {
    GameObject& thing = game_.object(numbered(lv.thing_prefix, k));
    // A place is found by its thing's name plus "a": Ar1 belongs to Ar1a. Renaming one without the
    // other breaks the pair.
    GameObject& place = game_.object(thing.name() + "a");
    EXPECT_TRUE(has_collider(thing)) << thing.name();
    EXPECT_TRUE(on_screen(thing)) << thing.name();
    EXPECT_FLOAT_EQ(alpha_of(place), 0.0f) << place.name();
    EXPECT_FALSE(has_collider(place)) << place.name();
    const platform::Vec3 a = thing.position();
    const platform::Vec3 b = place.position();
    EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), kMinPlaceDistance) << thing.name();
  }
}

// Above the patio and the flower strip lies the fence: a thing, or the place
// it goes back to, that stands that high stands on a shelf, never in the air.
TEST_P(LevelSceneTest, WhatStandsAboveTheGroundStandsOnAShelf) {
  const LevelScene& lv = GetParam();
  std::vector<GameObject*> shelves;
  for (int k = 1; GameObject* shelf = game_.engine().find(numbered("Shelf", k)); ++k) {
    shelves.push_back(shelf);
  }
  const auto on_a_shelf = [&](GameObject& o) {
    const platform::Vec3 at = o.position();
    const float foot = at.y - o.get<platform::Sprite>().size.y / 2;
    for (GameObject* shelf : shelves) {
      const platform::Vec3 c = shelf->position();
      const platform::Vec2 size = shelf->get<platform::Sprite>().size;
      if (std::abs(at.x - c.x) < size.x / 2 && std::abs(foot - (c.y + size.y / 2)) < kShelfFit) {
        return true;
      }
    }
    return false;
  };
  for (int k = 1; k <= lv.thing_count; ++k) {
    const std::string thing = numbered(lv.thing_prefix, k);
    for (const std::string& name : {thing, thing + "a"}) {
      GameObject& o = game_.object(name);
      if (o.position().y > kGroundTop) {
        EXPECT_TRUE(on_a_shelf(o)) << name << " hangs in the air";
      }
    }
  }
}

TEST_P(LevelSceneTest, EveryDisplacedThingHasItsOwnPicture) {
  // A place shows its thing's picture; two things with the same picture would
  // leave the child guessing which place is whose.
  const LevelScene& lv = GetParam();
  std::map<std::string, std::string> owner;  // picture -> the thing showing it
  for (int k = 1; k <= lv.thing_count; ++k) {
    GameObject& thing = game_.object(numbered(lv.thing_prefix, k));
    const auto* picture = thing.find<platform::Sprite>();
    const auto* place = game_.object(thing.name() + "a").find<platform::Sprite>();
    // These two checks must stop the test, because both pointers are read right after them.
    ASSERT_NE(picture, nullptr) << thing.name();
    ASSERT_NE(place, nullptr) << thing.name();
    EXPECT_EQ(place->image, picture->image) << thing.name();
    // emplace keeps the first owner of a picture and reports fresh as false for the second, so the
    // message can name both things.
    const auto [it, fresh] = owner.emplace(picture->image, thing.name());
    EXPECT_TRUE(fresh) << thing.name() << " and " << it->second << " both show " << picture->image;
  }
}

TEST_P(LevelSceneTest, PanelsStartClosedAndArrowsHidden) {
  EXPECT_FLOAT_EQ(game_.object("HintBG").local_scale().x, 0.0f);
  EXPECT_FLOAT_EQ(game_.object("Pop").local_scale().x, 0.0f);
  // The blocker has to exist but be switched off; a missing collider would fail here rather than
  // pass as disabled.
  const auto* blocker = game_.object("ForHint").find<platform::Collider>();
  ASSERT_NE(blocker, nullptr);
  EXPECT_FALSE(blocker->enabled());
  for (const std::string name :
       {"Arrow", "Arrow1", "Arrow2", "Arrow3", "Arrow4", "Arrow5", "Arrow6"}) {
    EXPECT_FLOAT_EQ(alpha_of(game_.object(name)), 0.0f) << name;
  }
}

TEST_P(LevelSceneTest, ToolsAndEndButtonsWaitOffScreen) {
  for (const char* name : {"Mop", "Net", "Vaccume", "Pump", "Pipe"}) {
    // Stricter than on_screen: 7.0 leaves 0.6 beyond the 6.4 edge, on either side, so that more of
    // the tool's picture is out of view.
    EXPECT_GT(std::abs(game_.object(name).position().x), 7.0f) << name;
  }
  // The last level has no next one to offer, so its end buttons are a different set from the
  // single Next of the others.
  const bool last_level = GetParam().level == 10;
  const std::vector<const char*> end_buttons =
      last_level ? std::vector<const char*>{"Home", "Reply", "Rate"}
                 : std::vector<const char*>{"Next"};
  for (const char* name : end_buttons) {
    EXPECT_LT(game_.object(name).position().y, -kScreenHalfHeight) << name;
  }
  for (const char* name : {"Btn1", "Btn2", "Btn3", "Hint"}) {
    EXPECT_TRUE(on_screen(game_.object(name))) << name;
  }
}

TEST_P(LevelSceneTest, BinArrivesWithItsOpeningOverTheDropZone) {
  const LevelScene& lv = GetParam();
  GameObject& bin = game_.object("Basket");
  // This has to be read before any time runs, while the bin is still at its starting point.
  EXPECT_FALSE(on_screen(bin));
  game_.run_for(kBinArrivalSeconds);
  const platform::Vec3 p = bin.position();
  EXPECT_NEAR(p.x, lv.bin_target.x, 1e-3);
  EXPECT_NEAR(p.y, lv.bin_target.y, 1e-3);
  const auto* picture = bin.find<platform::Sprite>();
  ASSERT_NE(picture, nullptr);
  // The pivot is a fraction of the height counted from the bottom, so the rest of the height lies
  // above the position. With y -1.84, height 1.6 and pivot 0.5, the top is -1.04 and the opening
  // 0.31 lower, at -1.35, inside level 1's zone.
  const float top = p.y + (1.0f - picture->pivot.y) * picture->size.y;
  const float opening_y = top - kBinOpeningFromTop * picture->size.y;
  EXPECT_TRUE(lv.drop_zone.contains(p.x, opening_y)) << "opening at y " << opening_y;
}

TEST_P(LevelSceneTest, TheHosesStreamEndsInThePool) {
  // Drops fade out over their life; where they end is where the water lands.
  constexpr float kEndOfLife = 0.85f;
  constexpr double kMostDrops = 0.9;
  GameObject& water = game_.object(GetParam().water);
  const auto* picture = water.find<platform::Sprite>();
  ASSERT_NE(picture, nullptr);
  const platform::Vec3 centre = water.position();
  auto& stream = game_.object("watr2").get<platform::ParticleSystem>();
  stream.play();
  int ending = 0;
  int in_pool = 0;
  for (int frame = 0; frame < 90; ++frame) {
    game_.step();
    for (const auto& drop : stream.particles()) {
      // Only the last 15% of a drop's life counts: one that lives 2 s is measured from 1.7 s on. A
      // drop is counted again in each frame it spends there, so the ratio is over sightings, not
      // over separate drops.
      if (drop.age < kEndOfLife * drop.lifetime) continue;
      ++ending;
      in_pool += std::abs(drop.position.x - centre.x) < picture->size.x / 2 &&
                 std::abs(drop.position.y - centre.y) < picture->size.y / 2;
    }
  }
  // Without a single ending drop the ratio would divide by zero, and a stream that emits nothing
  // must not pass.
  ASSERT_GT(ending, 0);
  EXPECT_GE(static_cast<double>(in_pool) / ending, kMostDrops)
      << in_pool << " of " << ending << " drops end over the water";
}

// A plain test, not one per level, because it compares levels with each other; it loads a separate
// game for each row of the table.
TEST(LevelLooks, EachLevelHasItsOwnLightTilesAndDecorations) {
  std::map<std::string, int> seen;  // look -> the level that has it
  for (const LevelScene& lv : test::kLevelScenes) {
    test::GameHarness game({.scene = lv.level + 2});
    const auto tint = [&](const char* name) {
      const platform::Color c = game.object(name).get<platform::Sprite>().color;
      return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    };
    // The look is one string of both tints and the names of the Sky objects, so two levels clash
    // only if all of these agree. A difference in any one part is enough.
    std::string look = tint("Background") + " / " + tint("PoolBasin") + " /";
    game.engine().for_each_object([&](GameObject& o) {
      if (o.name().starts_with("Sky")) look += " " + o.name();
    });
    const auto [other, fresh] = seen.emplace(look, lv.level);
    EXPECT_TRUE(fresh) << "levels " << other->second << " and " << lv.level
                       << " look alike: " << look;
  }
}

// Names the cases by level number, so a failure reads Level3 rather than the table index 2. Test
// names must be unique, so no two rows may share a level.
std::string level_name(const ::testing::TestParamInfo<LevelScene>& level) {
  return "Level" + std::to_string(level.param.level);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelSceneTest, ::testing::ValuesIn(test::kLevelScenes),
                         level_name);

}  // namespace
