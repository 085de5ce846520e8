#include <gtest/gtest.h>

#include "platform/content/content_error.hpp"
#include "platform/core/object.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tweens.hpp"
#include "support/engine_harness.hpp"
#include "support/fixtures.hpp"
#include "support/probe_behaviour.hpp"

namespace {

using platform::GameObject;

class SceneLoadTest : public testing::Test {
 protected:
  SceneLoadTest() {
    test::Probe::register_on(harness.engine());
    test::Probe::shared_journal().clear();
  }
  test::Journal& journal() { return test::Probe::shared_journal(); }
  platform::Engine& engine() { return harness.engine(); }

  test::EngineHarness harness{{.content = test::fixture_dir("scene_flow")}};
};

TEST_F(SceneLoadTest, KeptObjectsSurviveWithTheirChildrenAndAllOthersGo) {
  harness.load(0);
  GameObject& keeper = *engine().find("Keeper");
  engine().keep_across_loads(keeper);
  engine().load_scene(1);
  EXPECT_NE(engine().find("Other"), nullptr);  // the change waits for the end of the frame
  harness.step();
  EXPECT_EQ(engine().scene(), 1);
  // The same address shows that the object itself was kept, not made anew under its old name.
  EXPECT_EQ(engine().find("Keeper"), &keeper);
  EXPECT_NE(engine().find("KeeperChild"), nullptr);
  EXPECT_EQ(engine().find("Other"), nullptr);
  EXPECT_EQ(engine().find("OtherChild"), nullptr);
  EXPECT_NE(engine().find("Newcomer"), nullptr);
}

TEST_F(SceneLoadTest, NewBehavioursWakeAtLoadAndStartInTheNextFrame) {
  harness.load(0);
  // Lets the behaviours of scene 0 start first, so that their entries are cleared and do not mix
  // with those of the change.
  harness.step();
  journal().clear();
  engine().load_scene(1);
  harness.step();
  // Nothing is kept here, so Keeper goes too. The old scene is disabled before anything in the new
  // one wakes.
  EXPECT_EQ(journal(), (test::Journal{"Keeper:disable", "Other:disable", "Newcomer:awake",
                                      "Newcomer:enable"}));
  journal().clear();
  harness.step();
  EXPECT_EQ(journal(), (test::Journal{"Newcomer:start"}));
}

TEST_F(SceneLoadTest, BehaviourFieldsAreSetBeforeTheCreationStep) {
  struct Checker : test::Probe {
    void awake() override { note(partner != nullptr ? "awake with partner" : "awake alone"); }
  };
  // Takes the place of the Probe registered by the fixture, so the scene file creates a Checker.
  // If fields were filled in after awake, it would note "awake alone".
  engine().registry().add<Checker>("Probe");
  harness.load(1);
  EXPECT_EQ(journal(), (test::Journal{"Newcomer:awake with partner", "Newcomer:enable"}));
}

TEST_F(SceneLoadTest, MissingObjectIsLoggedOncePerSceneAndAnswersHarmlessly) {
  harness.load(0);
  GameObject& ghost = engine().object("Ghost");
  EXPECT_TRUE(ghost.is_stand_in());
  EXPECT_EQ(&engine().object("Ghost"), &ghost);
  // Counts afresh on each call. The quotes keep longer names that contain Ghost out of the count.
  const auto mentions = [&] {
    return std::count_if(
        harness.log_lines().begin(), harness.log_lines().end(),
        [](const std::string& l) { return l.find("'Ghost'") != std::string::npos; });
  };
  EXPECT_EQ(mentions(), 1);

  // What game code does with an object it found goes nowhere.
  ghost.set_position({4, 4, 4});
  ghost.send("Ping");
  ghost.get<platform::Sprite>().color = platform::Color::white(0);
  // The id 0 means that no tween was started.
  EXPECT_EQ(engine().tweens().start(ghost, {.kind = platform::TweenKind::Move, .x = 1.0f}), 0u);
  engine().destroy(ghost);
  harness.step();
  EXPECT_TRUE(engine().object("Ghost").is_stand_in());
  EXPECT_EQ(mentions(), 1);

  harness.load(1);
  engine().object("Ghost");
  // A new scene load makes the same missing name worth reporting again, hence the second line.
  EXPECT_EQ(mentions(), 2);
}

TEST_F(SceneLoadTest, MissingComponentIsLoggedAndAStandInAnswers) {
  harness.load(1);
  GameObject& helper = *engine().find("Helper");
  helper.get<platform::Sprite>().sorting_order = 5;
  EXPECT_EQ(helper.find<platform::Sprite>(), nullptr);
  EXPECT_TRUE(harness.logged("Helper"));
}

TEST(PrefabLoadTest, InstancesTakeOverridesAndTheirOwnChildrenMayUsePrefabs) {
  test::EngineHarness harness({.content = test::fixture_dir("prefab_use")});
  harness.load(0);
  platform::Engine& engine = harness.engine();
  ASSERT_NE(engine.find("Plain"), nullptr);
  EXPECT_EQ(engine.find("Plain")->find<platform::Sprite>()->sorting_order, 3);
  EXPECT_EQ(engine.find("Plain")->child_count(), 1u);
  EXPECT_FLOAT_EQ(engine.find("Rim")->position().y, 2.0f);  // the override wins
  GameObject* extra_handle = engine.find("ExtraHandle");
  ASSERT_NE(extra_handle, nullptr);
  EXPECT_EQ(extra_handle->tag(), "handle");
  // ExtraHandle must hang under the instance it was added to, not at the top of the scene.
  EXPECT_EQ(extra_handle->parent(), engine.find("Extra"));
}

TEST(PrefabLoadTest, AddedChildrenComeAfterThePrefabsOwnWhichKeepTheirOverrides) {
  test::EngineHarness harness({.content = test::fixture_dir("prefab_use")});
  harness.load(0);
  const GameObject* added = harness.engine().find("Added");
  ASSERT_NE(added, nullptr);
  // Stops the test here if the count is wrong, since the two lines below index the children
  // directly.
  ASSERT_EQ(added->child_count(), 2u);
  const GameObject& rim = *added->children()[0];
  const GameObject& spout = *added->children()[1];
  EXPECT_EQ(rim.name(), "Rim");
  EXPECT_EQ(rim.tag(), "rim");  // the prefab's child, overridden
  EXPECT_EQ(spout.name(), "Spout");
  EXPECT_EQ(spout.tag(), "handle");  // an added child may be a prefab instance
  EXPECT_FLOAT_EQ(spout.position().x, 1.0f);
}

}  // namespace
