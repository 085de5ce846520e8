/*
 * Checks which object hears a pointer press and the drags and release that follow it, and that the
 * camera maps between screen pixels and world units both ways. Targets are built in code with
 * probes that write lines such as "Box:down" to one shared journal. A test queues input on the
 * harness, steps the engine so that it is handled, then reads the journal. The mapping cases use a
 * bare camera without an engine.
 */
#include "platform/input/pointer_router.hpp"

#include <gtest/gtest.h>

#include "platform/core/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"
#include "support/engine_harness.hpp"
#include "support/probe_behaviour.hpp"

namespace {

using platform::Collider;
using platform::GameObject;

class PointerTest : public testing::Test {
 protected:
  /// A pointer target: a 1 x 1 collider at `at`, drawn at `order`.
  GameObject& target(const std::string& name, platform::Vec2 at, int order = 0) {
    GameObject& o = harness.engine().create_object(name);
    o.set_position({at.x, at.y, 0});
    o.add<Collider>();
    o.add<platform::Sprite>().sorting_order = order;
    test::add_quiet_probe(o, journal);
    return o;
  }
  long count(const std::string& line) const {
    return std::count(journal.begin(), journal.end(), line);
  }

  test::EngineHarness harness;
  test::Journal journal;
};

TEST_F(PointerTest, PressGoesToTheTopmostObjectBySortingOrder) {
  // The press at x = 0.1 lies inside all three unit boxes. Top is made first, so creation order
  // alone would favour Later; only the sorting order of 10 makes Top win.
  target("Top", {0, 0}, 10);
  target("Bottom", {0.2f, 0}, 2);
  target("Later", {0.1f, 0}, 2);
  harness.press({0.1f, 0});
  harness.step();
  EXPECT_EQ(count("Top:down"), 1);
  EXPECT_EQ(count("Bottom:down") + count("Later:down"), 0);
}

TEST_F(PointerTest, EqualOrdersGoToTheObjectMadeLast) {
  target("First", {0, 0}, 3);
  target("Second", {0.1f, 0}, 3);
  harness.press({0.05f, 0});
  harness.step();
  EXPECT_EQ(count("Second:down"), 1);
  EXPECT_EQ(count("First:down"), 0);
}

TEST_F(PointerTest, PressOnNothingReachesNoOne) {
  target("Box", {0, 0});
  harness.press({3, 3});
  harness.step();
  EXPECT_TRUE(journal.empty());
}

TEST_F(PointerTest, DragEveryFrameWhileHeldAndReleaseToThePressedObjectAnywhere) {
  target("Box", {0, 0});
  harness.press({0, 0});
  harness.step();
  harness.move({2, 2});
  harness.step(4);
  harness.release({4, -3});  // far away from the box
  harness.step(2);
  EXPECT_EQ(count("Box:down"), 1);
  // The step that delivers the press also gives the first drag, and the four steps after the move
  // give one each: 1 + 4 = 5. The release step adds no drag.
  EXPECT_EQ(count("Box:drag"), 5);
  EXPECT_EQ(count("Box:up"), 1);
  EXPECT_EQ(journal.back(), "Box:up");
}

TEST_F(PointerTest, NothingReachesAnObjectRemovedWhileHeld) {
  GameObject& box = target("Box", {0, 0});
  harness.press({0, 0});
  harness.step();
  // Drops the press and drag already heard, so the journal shows only what arrives after the
  // removal. The box reference must not be used after destroy.
  journal.clear();
  harness.engine().destroy(box);
  harness.step();
  harness.release({0, 0});
  harness.step();
  EXPECT_TRUE(journal.empty());
}

TEST_F(PointerTest, DisabledColliderOrInactiveObjectIsNotHit) {
  GameObject& off = target("Off", {0, 0}, 5);
  off.find<Collider>()->set_enabled(false);
  GameObject& dark = target("Dark", {0, 0}, 4);
  dark.set_active(false);
  target("Under", {0, 0}, 1);
  harness.press({0, 0});
  harness.step();
  // Comparing the whole journal also fixes the order: down comes before the drag of the same step,
  // and neither higher object leaves a line.
  EXPECT_EQ(journal, (test::Journal{"Under:down", "Under:drag"}));
}

struct ScreenCase {
  // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
  // accepts there.
  const char* name;
  int width;
  int height;
  float aspect;
  platform::Vec2 world;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter readably
// in failure messages.
void PrintTo(const ScreenCase& screen, std::ostream* out) {
  *out << screen.name << " " << screen.width << "x" << screen.height;
}

class ScreenWorldTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenWorldTest, RoundTripAndCorners) {
  const ScreenCase& c = GetParam();
  platform::Camera camera;
  camera.set_screen_size(c.width, c.height);
  camera.set_aspect(c.aspect);
  const platform::Vec3 screen = camera.world_to_screen({c.world.x, c.world.y, 0});
  const platform::Vec3 back = camera.screen_to_world(screen);
  EXPECT_NEAR(back.x, c.world.x, 1e-4f);
  EXPECT_NEAR(back.y, c.world.y, 1e-4f);
  const platform::Vec3 top_left = camera.screen_to_world({0, 0, 0});
  // Screen y grows downwards and world y upwards, so pixel (0, 0) is at minus the half-width and
  // plus the half-height. The half-width is the half-height times the aspect.
  EXPECT_NEAR(top_left.x, -platform::Camera::kHalfHeight * c.aspect, 1e-4f);
  EXPECT_NEAR(top_left.y, platform::Camera::kHalfHeight, 1e-4f);
  const platform::Vec3 centre = camera.world_to_screen({0, 0, 0});
  EXPECT_NEAR(centre.x, static_cast<float>(c.width) / 2, 1e-3f);
  EXPECT_NEAR(centre.y, static_cast<float>(c.height) / 2, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenWorldTest,
                         testing::Values(ScreenCase{"Wide", 1280, 720, 16.0f / 9.0f, {3.1f, -2.2f}},
                                         ScreenCase{"ThreeByTwo", 960, 640, 1.5f, {-4.9f, 3.3f}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PointerTest, PressAtAnAspectOfOneAndAHalfHitsWhatIsDrawnThere) {
  // The camera is set before the press, because the world point has to be mapped with the new
  // shape.
  harness.engine().camera().set_screen_size(960, 640);
  harness.engine().camera().set_aspect(1.5f);
  target("Corner", {-4.9f, 3.3f});
  harness.press({-4.9f, 3.3f});
  harness.step();
  EXPECT_EQ(count("Corner:down"), 1);
}

}  // namespace
