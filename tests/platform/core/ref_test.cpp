// Checked handles: a handle finds its target while it lives and nothing once
// it has gone, however it went, and never anything else in its place.
#include "platform/core/ref.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/object.hpp"
#include "platform/render/sprite.hpp"
#include "support/engine_harness.hpp"
#include "support/fixtures.hpp"
#include "support/probe_behaviour.hpp"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Ref;
using platform::Sprite;
using test::Probe;

/// A target object with a sprite and a probe, under a parent, and a handle to each.
struct Targets {
  Targets(Engine& engine, test::Journal& journal)
      : parent(engine.create_object("Parent")),
        target(engine.create_object("Target", &parent)),
        object(&target),
        sprite(&target.add<Sprite>()),
        probe(&target.add<Probe>(journal)) {}

  [[nodiscard]] bool all_live() const {
    return object.get() == &target && sprite.get() == target.find<Sprite>() &&
           sprite.get() != nullptr && probe.get() == target.find<Probe>() && probe.get() != nullptr;
  }
  [[nodiscard]] bool all_null() const {
    return object.get() == nullptr && sprite.get() == nullptr && probe.get() == nullptr;
  }

  GameObject& parent;
  GameObject& target;
  Ref<GameObject> object;
  Ref<Sprite> sprite;
  Ref<Probe> probe;
};

class RefTest : public testing::Test {
 protected:
  Engine& engine() { return harness.engine(); }

  test::EngineHarness harness;
  test::Journal journal;
  Targets t{engine(), journal};
};

TEST_F(RefTest, ResolvesToTheLiveTargetFrameAfterFrame) {
  EXPECT_TRUE(t.all_live());
  harness.step(3);
  EXPECT_TRUE(t.all_live());
  // Moving the object in the hierarchy changes nothing.
  t.target.set_parent(nullptr);
  EXPECT_TRUE(t.all_live());
}

TEST(RefGoneTest, ResolvesToNullFromTheMomentTheObjectGoes) {
  struct Case {
    const char* how;
    std::function<void(Engine&, Targets&)> take_away;
  };
  const Case cases[] = {
      {"destroyed", [](Engine& e, Targets& t) { e.destroy(t.target); }},
      {"destroyed at once", [](Engine& e, Targets& t) { e.destroy_now(t.target); }},
      {"parent destroyed", [](Engine& e, Targets& t) { e.destroy(t.parent); }},
  };
  for (const Case& c : cases) {
    test::EngineHarness harness;
    test::Journal journal;
    Targets t(harness.engine(), journal);
    harness.step();
    c.take_away(harness.engine(), t);
    // Still in memory until the end of the frame, but already gone for a handle.
    EXPECT_TRUE(t.all_null()) << c.how;
    harness.step();
    EXPECT_TRUE(t.all_null()) << c.how << ", after the end of the frame";
    EXPECT_FALSE(t.object.empty()) << c.how;
  }
}

TEST_F(RefTest, RemovedComponentIsGoneWhileItsObjectLivesAndIsNotReplaced) {
  t.target.remove(*t.target.find<Sprite>());
  t.target.remove(*t.target.find<Probe>());
  EXPECT_EQ(t.sprite.get(), nullptr);
  EXPECT_EQ(t.probe.get(), nullptr);
  harness.step();
  // A new component of the same kind is another component: the handle stays stale.
  t.target.add<Sprite>();
  t.target.add<Probe>(journal);
  harness.step();
  EXPECT_EQ(t.sprite.get(), nullptr);
  EXPECT_EQ(t.probe.get(), nullptr);
  EXPECT_EQ(t.object.get(), &t.target);
}

TEST_F(RefTest, EmptyHandlesResolveToNull) {
  const Ref<GameObject> unset;
  const Ref<GameObject> to_null(nullptr);
  const Ref<GameObject> to_stand_in(&engine().object("Nowhere"));
  const Ref<Sprite> to_stand_in_sprite(&engine().object("Nowhere").get<Sprite>());
  EXPECT_TRUE(unset.empty());
  EXPECT_TRUE(to_null.empty());
  EXPECT_TRUE(to_stand_in.empty());
  EXPECT_TRUE(to_stand_in_sprite.empty());
  EXPECT_EQ(unset.get(), nullptr);
  EXPECT_EQ(to_null.get(), nullptr);
  EXPECT_EQ(to_stand_in.get(), nullptr);
  EXPECT_EQ(to_stand_in_sprite.get(), nullptr);
}

TEST_F(RefTest, UseOfAGoneTargetIsLoggedOnceAndAnEmptyHandleNotAtAll) {
  Probe::register_on(engine());  // the log names the holder's class
  Probe& holder = engine().create_object("Holder").add<Probe>(journal);
  const std::size_t lines_before = harness.log_lines().size();
  EXPECT_EQ(t.sprite.get_or_report(holder, "picture"), t.target.find<Sprite>());
  EXPECT_EQ(Ref<Sprite>().get_or_report(holder, "nothing"), nullptr);
  EXPECT_EQ(harness.log_lines().size(), lines_before);

  engine().destroy(t.target);
  harness.step();
  for (int use = 0; use < 3; ++use) EXPECT_EQ(t.sprite.get_or_report(holder, "picture"), nullptr);
  const auto& lines = harness.log_lines();
  ASSERT_EQ(lines.size(), lines_before + 1);
  EXPECT_EQ(lines.back(), "Probe on 'Holder': the target of field 'picture' is gone");
}

/// The scene_flow fixture: scene 0 holds "Keeper" and "Other", each with a
/// probe; scene 1 replaces everything not kept.
class RefSceneChangeTest : public testing::Test {
 protected:
  RefSceneChangeTest() {
    Probe::register_on(harness.engine());
    harness.load(0);
  }
  test::EngineHarness harness{{.content = test::fixture_dir("scene_flow")}};
};

TEST_F(RefSceneChangeTest, HandlesIntoAnUnloadedSceneResolveToNullAndKeptOnesLive) {
  Engine& engine = harness.engine();
  GameObject& keeper = *engine.find("Keeper");
  GameObject& other = *engine.find("Other");
  engine.keep_across_loads(keeper);
  const Ref<GameObject> kept(&keeper);
  const Ref<Probe> kept_probe(keeper.find<Probe>());
  const Ref<GameObject> unloaded(&other);
  const Ref<GameObject> unloaded_child(engine.find("OtherChild"));
  const Ref<Probe> unloaded_probe(other.find<Probe>());

  engine.load_scene(1);
  harness.step();
  ASSERT_EQ(engine.scene(), 1);
  EXPECT_EQ(unloaded.get(), nullptr);
  EXPECT_EQ(unloaded_child.get(), nullptr);
  EXPECT_EQ(unloaded_probe.get(), nullptr);
  EXPECT_EQ(kept.get(), &keeper);
  EXPECT_EQ(kept_probe.get(), keeper.find<Probe>());
}

}  // namespace
