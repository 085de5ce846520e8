/*
 * Presses and drags a dial with a simulated pointer and checks that it turns by the angle the
 * pointer travels around its centre. The fixture places the dial off the origin and already
 * turned, so mistakes about the centre or the starting angle show up. A press, a move and a
 * release each get a frame to take effect.
 */
#include "game/effects/rotate_axix.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/core/object.hpp"
#include "platform/physics/collider.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::GameObject;
using platform::Vec2;

constexpr float kNearDegrees = 0.05f;
constexpr Vec2 kCentre{1.0f, 0.5f};
constexpr float kStartDegrees = 30.0f;

class RotateAxixTest : public testing::Test {
 protected:
  RotateAxixTest() : dial(harness.engine().create_object("Dial")) {
    dial.set_position({kCentre.x, kCentre.y, 0});
    dial.set_rotation({0, 0, kStartDegrees});
    dial.add<platform::Collider>().size = {3, 3};
    dial.add<game::RotateAxix>();
    harness.step();
  }
  /// A point at `radius` from the dial's centre, `degrees` counter-clockwise from +x.
  static Vec2 around(float degrees, float radius) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return {kCentre.x + radius * std::cos(a), kCentre.y + radius * std::sin(a)};
  }

  test::GameHarness harness;
  // Declared after the harness because it is bound to an object the harness creates, and members
  // are initialised in order of declaration.
  GameObject& dial;
};

TEST_F(RotateAxixTest, HoldingStillWhereItWasPressedKeepsTheRotation) {
  harness.press(around(70, 0.8f));
  harness.step();
  // The logged line proves that the press reached the dial; otherwise an unchanged rotation would
  // prove nothing.
  EXPECT_TRUE(harness.logged("123"));
  harness.step(3);  // drag calls with the pointer where it was pressed
  EXPECT_NEAR(dial.rotation().z, kStartDegrees, kNearDegrees);
}

TEST_F(RotateAxixTest, TheDialFollowsThePointerAroundItsCentre) {
  struct Case {
    float pointer_degrees;  ///< where the pointer goes after pressing at 70 degrees
    float dial_degrees;
  };
  // The dial turns by the pointer's change from 70 degrees: to 160 is +90, so 30 becomes 120; to
  // -20 is -90, giving -60; half a turn gives 210.
  const Case cases[] = {{160, 120}, {-20, -60}, {70 + 180, 210}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer_degrees);
    dial.set_rotation({0, 0, kStartDegrees});
    harness.press(around(70, 0.8f));
    harness.step();
    harness.move(around(c.pointer_degrees, 1.1f));  // the distance from the centre does not matter
    harness.step();
    // Angles a full turn apart are equal, so a dial reading -150 passes for 210: the difference of
    // -360 comes out as 0.
    const float turned = std::remainder(dial.rotation().z - c.dial_degrees, 360.0f);
    EXPECT_NEAR(turned, 0.0f, kNearDegrees) << "dial at " << dial.rotation().z;
    // Ends this drag, so that the next case begins with a new press at 70 degrees.
    harness.release(around(c.pointer_degrees, 1.1f));
    harness.step();
  }
}

}  // namespace
