// Removal takes effect at the end of the frame: until then the object is
// still found, but from the moment it is asked for, nothing reaches it.
#include <gtest/gtest.h>

#include "platform/core/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tweens.hpp"
#include "support/engine_harness.hpp"
#include "support/probe_behaviour.hpp"

namespace {

using platform::GameObject;

// Drives an engine through a harness and removes objects or components while callbacks are due to
// them. The probes write what reaches them into the journal, which the tests compare after the
// next step, the point where pending removals are carried out. Most tests clear it first, so that
// start-up entries don't count.
class RemovalTest : public testing::Test {
 protected:
  /// An object that every kind of callback can reach: updates, the pointer
  /// (a collider), triggers, invocations and routines.
  GameObject& reachable(const std::string& name) {
    GameObject& o = harness.engine().create_object(name);
    o.add<platform::Collider>();
    auto& probe = o.add<test::Probe>(journal);
    probe.record_updates = true;
    return o;
  }
  // The object must still hold its probe: find gives null once it is removed.
  test::Probe& probe(GameObject& o) { return *o.find<test::Probe>(); }
  // The routine keeps only a reference to the probe, which must outlive it.
  static platform::Routine ticking(test::Probe& p) {
    for (;;) {
      co_await platform::next_frame();
      p.note("tick");
    }
  }

  test::EngineHarness harness;
  test::Journal journal;
};

TEST_F(RemovalTest, DestroyedObjectIsFoundUntilTheEndOfTheFrameAndGetsNothingMore) {
  GameObject& doomed = reachable("Doomed");
  GameObject& other = harness.engine().create_object("Other");
  // Kept off during the first step, so that the overlap with Doomed can begin only after the
  // destroy.
  other.add<platform::Collider>().set_enabled(false);
  harness.step();  // start-ups
  // From here an invocation, a routine and a tween message are all due to Doomed in the next step.
  probe(doomed).invoke("Ping", 0.0);
  probe(doomed).start_routine(ticking(probe(doomed)));
  harness.engine().tweens().start(other, {.kind = platform::TweenKind::Move,
                                          .x = 0.0f,
                                          .then = platform::TweenMessage{"Ping", doomed.id()}});
  journal.clear();

  harness.engine().destroy(doomed);
  EXPECT_EQ(harness.engine().find("Doomed"), &doomed);
  EXPECT_TRUE(doomed.removed());
  harness.press({0, 0});                                // on its collider
  other.find<platform::Collider>()->set_enabled(true);  // starts to overlap it
  harness.step();

  // The disable comes from the destroy call itself. A press, trigger, update, "Ping" or "tick"
  // that got through would add an entry and fail the match.
  EXPECT_EQ(journal, (test::Journal{"Doomed:disable"}));
  EXPECT_EQ(harness.engine().find("Doomed"), nullptr);
}

TEST_F(RemovalTest, ObjectDestroyedInAnUpdateMissesItsOwnUpdateLaterInThatFrame) {
  struct Destroyer : test::Probe {
    using Probe::Probe;
    void update() override {
      engine().destroy(*partner);
      still_found = engine().find(partner->name()) == partner;
    }
    // Starts false, so the test also fails if the update never ran.
    bool still_found = false;
  };
  // Must be created before Victim: in the other order Victim would have had its update before the
  // destroy.
  auto& destroyer = harness.engine().create_object("Destroyer").add<Destroyer>(journal);
  destroyer.partner = &reachable("Victim");  // updated after the destroyer
  harness.step();
  EXPECT_TRUE(destroyer.still_found);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Victim:update"), 0);
  EXPECT_EQ(harness.engine().find("Victim"), nullptr);
}

TEST_F(RemovalTest, OperationThatRemovesItsOwnObjectFinishes) {
  GameObject& o = reachable("Self");
  journal.clear();
  o.send("DestroySelf");
  // The disable is noted inside the destroy call, and the operation then runs on to its last note,
  // because the object stays in memory until the step.
  EXPECT_EQ(journal, (test::Journal{"Self:disable", "Self:after destroy"}));
  harness.step();
  EXPECT_EQ(harness.engine().find("Self"), nullptr);
}

TEST_F(RemovalTest, ChildrenGoWithTheirParent) {
  GameObject& parent = harness.engine().create_object("Parent");
  harness.engine().create_object("Child", &parent);
  harness.engine().destroy(parent);
  EXPECT_NE(harness.engine().find("Child"), nullptr);
  harness.step();
  EXPECT_EQ(harness.engine().find("Child"), nullptr);
  // Zero shows that both parent and child have left the engine, not just their names.
  EXPECT_EQ(harness.engine().object_count(), 0u);
}

TEST_F(RemovalTest, DestroyingAChildDetachesItFromItsParent) {
  GameObject& parent = harness.engine().create_object("Parent");
  GameObject& child = harness.engine().create_object("Child", &parent);
  harness.engine().destroy(child);
  harness.step();
  // The parent lives on, so it must not keep an entry for a child that is gone.
  EXPECT_EQ(parent.child_count(), 0u);
}

TEST_F(RemovalTest, RemovedComponentIsNoLongerFoundAndGetsNothingMore) {
  GameObject& o = reachable("Holder");
  harness.step();
  journal.clear();
  o.remove(probe(o));
  // Unlike a destroyed object, a removed component is not found even before the frame ends.
  EXPECT_EQ(o.find<test::Probe>(), nullptr);
  // The collider is still there to be hit, so a missing "Holder:down" is due to the probe's
  // removal.
  harness.press({0, 0});
  harness.step();
  EXPECT_EQ(journal, (test::Journal{"Holder:disable"}));
  EXPECT_EQ(o.components().size(), 1u);  // the collider stays
}

TEST_F(RemovalTest, DestroyNowMakesTheObjectUnfindableAtOnce) {
  GameObject& o = reachable("Gone");
  harness.engine().create_object("Child", &o);
  harness.engine().destroy_now(o);
  EXPECT_EQ(harness.engine().find("Gone"), nullptr);
  EXPECT_EQ(harness.engine().find("Child"), nullptr);
  // Drops what the removal itself noted, leaving only what the next step might still deliver.
  journal.clear();
  harness.step();
  EXPECT_TRUE(journal.empty());
}

TEST_F(RemovalTest, ANewObjectMayTakeTheNameOfOneDestroyedNow) {
  GameObject& old = harness.engine().create_object("Name");
  harness.engine().destroy_now(old);
  GameObject& fresh = harness.engine().create_object("Name");
  EXPECT_EQ(harness.engine().find("Name"), &fresh);
  // The end-of-frame removals run here and must not take the new object for the old one of the
  // same name.
  harness.step();
  EXPECT_EQ(harness.engine().find("Name"), &fresh);
}

}  // namespace
