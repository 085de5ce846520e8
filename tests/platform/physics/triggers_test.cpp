/*
 * Two colliders, a box called Head and a circle called Spot, are brought together and apart, and a
 * probe on the head writes the enters and exits it hears into a journal. Changes to position,
 * parent, scale, activity or shape show their effect only after a step, so each change is followed
 * by one before the journal is compared. The constructor already runs a step with the two apart,
 * which makes every overlap in the tests a new one.
 */
#include <gtest/gtest.h>

#include "platform/core/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "support/engine_harness.hpp"
#include "support/probe_behaviour.hpp"

namespace {

using platform::Collider;
using platform::GameObject;

class TriggerTest : public testing::Test {
 protected:
  TriggerTest()
      : head(harness.engine().create_object("Head")), spot(harness.engine().create_object("Spot")) {
    head.add<Collider>();
    spot.add<Collider>(Collider::Shape::Circle);
    spot.set_position({5, 0, 0});
    // Only the head has a probe, so each line in the journal tells the head's side and names the
    // other object.
    test::add_quiet_probe(head, journal);
    harness.step();
  }
  Collider& head_collider() { return *head.find<Collider>(); }
  void overlap() { head.set_position({5, 0, 0}); }
  void separate() { head.set_position({0, 0, 0}); }

  // Members are initialised in the order they are declared, and the references below come from
  // this harness, so it has to stay above them.
  test::EngineHarness harness;
  test::Journal journal;
  GameObject& head;
  GameObject& spot;
};

TEST_F(TriggerTest, EnterOncePerStartOfOverlapAndExitOnSeparation) {
  overlap();
  harness.step(5);
  // Five frames of overlap give one enter. Only a separation in between makes the next overlap
  // count again.
  EXPECT_EQ(journal, (test::Journal{"Head:enter Spot"}));
  separate();
  harness.step(5);
  overlap();
  harness.step();
  EXPECT_EQ(journal, (test::Journal{"Head:enter Spot", "Head:exit Spot", "Head:enter Spot"}));
}

TEST_F(TriggerTest, ShapesThatRestedLongStillReportOverlapsWhenOneMoves) {
  harness.run_for(2.0);
  overlap();
  harness.step();
  harness.run_for(2.0);  // both rest while they overlap
  GameObject& holder = harness.engine().create_object("Holder");
  spot.set_parent(&holder);
  // The spot's own local place does not change; its parent carries it from 5 to 2 while the head
  // stays at 5. A check that looked only at the spot's own movement would miss the exit.
  holder.set_position({-3, 0, 0});  // the spot moves with its parent
  harness.step();
  EXPECT_EQ(journal, (test::Journal{"Head:enter Spot", "Head:exit Spot"}));
}

TEST_F(TriggerTest, AParentsScaleAndActivityReachTheChildsShape) {
  GameObject& holder = harness.engine().create_object("Holder");
  holder.set_position({5, 0, 0});
  spot.set_parent(&holder);
  harness.run_for(1.0);                 // everything at rest, apart
  // The spot stays at 5 under the holder, so its circle grows twelvefold around that point and
  // covers the head at 0 without either centre moving.
  holder.set_local_scale({12, 12, 1});  // the spot's circle now reaches the head
  harness.step();
  // Switching off the parent alone has to end the overlap of the child, and switching it on again
  // counts as a new start.
  holder.set_active(false);
  harness.step();
  holder.set_active(true);
  harness.step();
  EXPECT_EQ(journal, (test::Journal{"Head:enter Spot", "Head:exit Spot", "Head:enter Spot"}));
}

TEST_F(TriggerTest, AShapeChangedInPlayIsReadAgainWhenItSaysSo) {
  harness.run_for(1.0);  // at rest, apart
  Collider& circle = *spot.find<Collider>();
  // A circle of radius 6 around 5 reaches to -1 and covers the head at 0. Back at 0.5 it ends at
  // 4.5, clear of the head, which gives the exit.
  circle.radius = 6;  // now reaches the head
  circle.shape_changed();
  harness.step();
  circle.radius = 0.5f;
  circle.shape_changed();
  harness.step();
  EXPECT_EQ(journal, (test::Journal{"Head:enter Spot", "Head:exit Spot"}));
}

// Each object hears the other's name, so one overlap gives an enter on both sides.
TEST_F(TriggerTest, BothObjectsHearOfTheOverlap) {
  test::Journal spot_journal;
  test::add_quiet_probe(spot, spot_journal);
  overlap();
  harness.step();
  EXPECT_EQ(spot_journal, (test::Journal{"Spot:enter Head"}));
}

TEST_F(TriggerTest, DisabledColliderOverlapsNothing) {
  head_collider().set_enabled(false);
  overlap();
  harness.step(3);
  EXPECT_TRUE(journal.empty());
  // Nothing moves here; enabling a collider that already lies on another counts as the start of an
  // overlap.
  head_collider().set_enabled(true);
  harness.step();
  EXPECT_EQ(journal, (test::Journal{"Head:enter Spot"}));
}

TEST_F(TriggerTest, DisablingAnOverlappingColliderGivesExit) {
  overlap();
  harness.step();
  head_collider().set_enabled(false);
  harness.step();
  EXPECT_EQ(journal, (test::Journal{"Head:enter Spot", "Head:exit Spot"}));
}

TEST_F(TriggerTest, DeactivatingTheObjectGivesExit) {
  overlap();
  harness.step();
  // It is the other object that goes, yet the head still hears the exit.
  spot.set_active(false);
  harness.step();
  EXPECT_EQ(journal, (test::Journal{"Head:enter Spot", "Head:exit Spot"}));
}

TEST_F(TriggerTest, NothingAfterRemoval) {
  overlap();
  harness.step();
  journal.clear();
  // Unlike switching off, destroying the spot gives the head no exit, neither in the removal
  // itself nor when the head moves away afterwards.
  harness.engine().destroy(spot);
  separate();
  harness.step(3);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, ExitIsKeptWhenAnotherColliderIsRemovedInTheSameFrame) {
  // A behaviour that, in one update, switches a collider off, asks what lies
  // under a point (which brings the shapes up to date) and removes some
  // other object: the exit of the switched-off collider must still arrive.
  struct Switcher : test::Probe {
    using Probe::Probe;
    void update() override {
      // Runs once for each time it is armed; without this it would look for the bystander again
      // after removing it.
      if (!armed) return;
      armed = false;
      // The order matters: the point query has to come after the switch-off and before the
      // removal, so that the shapes are already up to date when the bystander goes.
      partner->find<Collider>()->set_enabled(false);
      (void)engine().physics().colliders_at({5, 0});
      engine().destroy(*engine().find("Bystander"));
    }
    bool armed = false;
  };
  GameObject& bystander = harness.engine().create_object("Bystander");
  bystander.add<Collider>();
  bystander.set_position({-5, 0, 0});
  auto& switcher = harness.engine().create_object("Switcher").add<Switcher>(journal);
  switcher.record_lifecycle = false;
  switcher.partner = &head;
  // Clears whatever the new probe wrote before its lifecycle lines were turned off.
  journal.clear();
  overlap();
  harness.step();
  switcher.armed = true;
  // The first step runs the armed update, and the second leaves a further frame for the exit to
  // arrive.
  harness.step(2);
  EXPECT_EQ(journal, (test::Journal{"Head:enter Spot", "Head:exit Spot"}));
}

}  // namespace
