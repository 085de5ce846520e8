/*
 * Checks three ways of scrolling: an object drifting along its own axes, a background that slides
 * by one tile and jumps back, and a texture offset moved on a material that several renderers
 * share. The last two follow the game clock and not the time since start-up, so their tests run to
 * a clock reading and work out the expected place from it. The shared material outlives the object
 * that scrolls it, so the tests also check that the offset found at start-up is put back.
 */
#include "game/effects/scroll_effects.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/object.hpp"
#include "platform/render/material.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/time/game_time.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

constexpr float kNear = 1e-3f;

class ScrollTest : public testing::Test {
 protected:
  GameObject& make(const std::string& name) { return harness.engine().create_object(name); }
  /// Steps until the game clock reads `t` seconds.
  void run_until_time(double t) { harness.run_for(t - harness.engine().time().time); }
  // Counts lines that contain the text anywhere; the log keeps growing through a test, so callers
  // compare counts from before and after.
  [[nodiscard]] long count_lines(std::string_view text) const {
    return std::ranges::count_if(harness.log_lines(), [text](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }

  test::GameHarness harness;
};

// The first cloud runs on the default speed and direction. The second is turned by 90 degrees,
// since without a turn its own axes and the world's would give the same result.
TEST_F(ScrollTest, ScrollScriptDriftsAlongItsOwnAxes) {
  GameObject& cloud = make("Cloud");
  cloud.set_position({1, 2, 3});
  cloud.add<game::ScrollScript>();
  GameObject& turned = make("Turned");
  turned.set_rotation({0, 0, 90});
  auto& drift = turned.add<game::ScrollScript>();
  drift.speed = {2, 1};
  drift.direction = {1, 1};
  harness.run_for(1.0);
  EXPECT_NEAR(cloud.position().x, 1.0f - 3.0f, kNear) << "3 units a second towards -x";
  EXPECT_NEAR(cloud.position().y, 2.0f, kNear);
  EXPECT_NEAR(cloud.position().z, 3.0f, kNear);
  // (2, 1) along its own axes, turned a quarter: (-1, 2) in the world.
  EXPECT_NEAR(turned.position().x, -1.0f, kNear);
  EXPECT_NEAR(turned.position().y, 2.0f, kNear);
}

TEST_F(ScrollTest, BackgroundSlidesLeftByTwiceTheTimeModuloItsTileThenJumpsBack) {
  GameObject& sky = make("Sky");
  sky.set_position({3, 1, -2});
  auto& scroller = sky.add<game::Done_BGScroller>();
  scroller.scrollSpeed = 2;
  scroller.tileSizeZ = 10;
  harness.step();
  EXPECT_EQ(scroller.startPosition, (Vec3{3, 1, -2}));
  // The times reach past the first jump: at 5.5 s twice the time is 11, which leaves 1 after a
  // tile of 10, so x is 3 - 1 = 2.
  for (const double t : {0.5, 2.0, 4.75, 5.5, 7.5, 12.25}) {
    run_until_time(t);
    // Frames may not end exactly on t, so the expected place uses the time the clock really shows.
    const double now = harness.engine().time().time;
    EXPECT_NEAR(sky.position().x, 3.0 - std::fmod(2 * now, 10.0), kNear) << "at " << now << " s";
    EXPECT_EQ(sky.position().y, 1.0f);
    EXPECT_EQ(sky.position().z, -2.0f);
  }
}

TEST_F(ScrollTest, BackgroundWithoutAPositiveTileStaysAndSaysSoOnce) {
  for (const float tile : {0.0f, -4.0f}) {
    SCOPED_TRACE(tile);
    GameObject& sky = make("Sky");
    sky.set_position({3, 1, 0});
    auto& scroller = sky.add<game::Done_BGScroller>();
    scroller.scrollSpeed = 2;
    scroller.tileSizeZ = tile;
    // The second round starts with the first round's line already in the log.
    const long before = count_lines("tileSizeZ");
    // A second holds many frames, so a complaint made in each of them would show as more than one
    // new line.
    harness.run_for(1.0);
    EXPECT_EQ(sky.position(), (Vec3{3, 1, 0}));
    EXPECT_EQ(count_lines("tileSizeZ"), before + 1);
    harness.engine().destroy(sky);
    harness.step();
  }
}

// The harness of the base class and then the two objects are made before the constructor's body
// runs, so the body can already give the objects their renderers.
class TextureScrollTest : public ScrollTest {
 protected:
  TextureScrollTest() {
    // An offset other than zero, so that putting it back can be told from merely resetting it.
    water().set_texture_offset("_MainTex", kFound);
    for (const char* name : {"collision", "partical1"}) {
      make(name).add<platform::ParticleSystem>().looping = true;
    }
    pool.add<platform::MeshRenderer>().material = "PoolWater";
    steps.add<platform::MeshRenderer>().material = "PoolWater";
  }
  platform::Material& water() {
    return harness.engine().run_singleton<platform::MaterialLibrary>().get("PoolWater");
  }
  game::bgScrollling& scroll_pool(float speed) {
    auto& scroll = pool.add<game::bgScrollling>();
    scroll.speed = speed;
    return scroll;
  }
  /// The offset every renderer of the shared material shows.
  Vec2 offset_seen_on_steps() {
    // Reads through the steps, which have no scroll of their own, to prove that the shared
    // material moved and not a copy for the pool.
    return steps.get<platform::MeshRenderer>().shared_material().texture_offset("_MainTex");
  }

  static constexpr Vec2 kFound{0.3f, 0.7f};
  GameObject& pool = make("Pool");
  GameObject& steps = make("PoolSteps");
};

TEST_F(TextureScrollTest, StartsBothParticleSystemsInFrontAndScrollsTheSharedMaterial) {
  game::bgScrollling& scroll = scroll_pool(0.5f);
  harness.step();
  EXPECT_EQ(scroll.savedOffset, kFound);
  for (const char* name : {"collision", "partical1"}) {
    auto& particles = harness.object(name).get<platform::ParticleSystem>();
    EXPECT_EQ(particles.sorting_order, 50) << name;
    EXPECT_TRUE(particles.is_playing()) << name;
  }
  run_until_time(1.0);
  // Speed 0.5 times 1 s gives 0.5; y becomes 0 while scrolling, not the 0.7 it was found with.
  EXPECT_NEAR(offset_seen_on_steps().x, 0.5f, kNear);
  EXPECT_EQ(offset_seen_on_steps().y, 0.0f);
  EXPECT_EQ(harness.log_lines().back(), "X1 :0.5");
  run_until_time(2.5);
  // 0.5 times 2.5 s is 1.25, which wraps to 0.25.
  EXPECT_NEAR(offset_seen_on_steps().x, 0.25f, kNear) << "one texture width, then again";
  EXPECT_EQ(harness.log_lines().back(), "X1 :0.25");
}

TEST_F(TextureScrollTest, DisablingAndTheSceneEndingPutTheMaterialBackAsItWasFound) {
  game::bgScrollling& scroll = scroll_pool(0.5f);
  harness.run_for(0.5);
  ASSERT_NE(offset_seen_on_steps(), kFound);
  // The offset must be back at once, as no frame runs before the check.
  scroll.set_enabled(false);
  EXPECT_EQ(offset_seen_on_steps(), kFound);
  harness.run_for(0.5);
  EXPECT_EQ(offset_seen_on_steps(), kFound) << "a disabled scroll writes nothing";

  scroll.set_enabled(true);
  harness.run_for(0.5);
  ASSERT_NE(offset_seen_on_steps(), kFound);
  // The pool and its steps go with their scene, so the offset is read from the material library
  // afterwards.
  harness.load(2);  // another scene replaces this one
  EXPECT_EQ(water().texture_offset("_MainTex"), kFound);
}

// Destroyed before its first frame, the scroll has not yet saved an offset; putting one back here
// would overwrite the material with a value that was never read from it.
TEST_F(TextureScrollTest, AScrollGoneBeforeItsStartUpLeavesTheMaterialAlone) {
  scroll_pool(0.5f);
  harness.engine().destroy(pool);
  harness.step();
  EXPECT_EQ(water().texture_offset("_MainTex"), kFound);
}

}  // namespace
