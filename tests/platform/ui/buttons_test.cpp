/*
 * Sends pointer presses and releases through an engine to check when on-screen buttons call the
 * operation they name on another object. The fixture owns a receiver with a probe, and each test
 * builds a button aimed at it, taps in world coordinates and reads the journal. Slider tests need
 * no engine: they set values inside and outside a range and check the clamped value and its
 * fraction.
 */
#include "platform/ui/buttons.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/object.hpp"
#include "platform/physics/collider.hpp"
#include "support/engine_harness.hpp"
#include "support/probe_behaviour.hpp"

namespace {

using platform::GameObject;

class ButtonTest : public testing::Test {
 protected:
  ButtonTest() : receiver(harness.engine().create_object("Receiver")) {
    test::add_quiet_probe(receiver, journal);
  }
  template <class Button>
  Button& button(const std::string& operation) {
    // The button sits at the default position, which the tests treat as the origin. Its default
    // collider is expected to cover {0.2, 0.1} but not {3, 3}.
    GameObject& o = harness.engine().create_object("Button");
    o.add<platform::Collider>();
    auto& b = o.add<Button>();
    b.target = receiver.id();
    b.operation = operation;
    return b;
  }
  void press_and_release(platform::Vec2 press_at, platform::Vec2 release_at) {
    harness.press(press_at);
    // Stepping here puts the press and the release in separate frames, so the button has to
    // remember the press.
    harness.step();
    harness.release(release_at);
    harness.step();
  }

  // Must stay declared before the receiver, which is initialised from an object this engine
  // creates.
  test::EngineHarness harness;
  test::Journal journal;
  GameObject& receiver;
};

TEST_F(ButtonTest, TapButtonFiresOnPressThenReleaseOverIt) {
  button<platform::TapButton>("Ping");
  press_and_release({0, 0}, {0.2f, 0.1f});
  EXPECT_EQ(journal, (test::Journal{"Receiver:Ping"}));
}

TEST_F(ButtonTest, TapButtonDoesNotFireWhenReleasedElsewhereOrPressedElsewhere) {
  button<platform::TapButton>("Ping");
  press_and_release({0, 0}, {3, 3});
  // The reverse case matters too: a release over the button must not count unless the press began
  // there.
  press_and_release({3, 3}, {0, 0});
  EXPECT_TRUE(journal.empty());
}

TEST_F(ButtonTest, DisabledTapButtonIgnoresTaps) {
  button<platform::TapButton>("Ping").set_enabled(false);
  press_and_release({0, 0}, {0, 0});
  EXPECT_TRUE(journal.empty());
}

TEST_F(ButtonTest, UIButtonSendsItsIntegerArgument) {
  button<platform::UIButton>("Count").argument = 3;
  press_and_release({0, 0}, {0, 0});
  EXPECT_EQ(journal, (test::Journal{"Receiver:Count 3"}));
}

TEST_F(ButtonTest, UIButtonThatIsNotInteractableIgnoresTaps) {
  auto& b = button<platform::UIButton>("Ping");
  b.set_interactable(false);
  press_and_release({0, 0}, {0, 0});
  EXPECT_TRUE(journal.empty());
  b.set_interactable(true);
  press_and_release({0, 0}, {0, 0});
  // Exactly one entry shows that the tap made while the button was off was not saved up and
  // delivered later.
  EXPECT_EQ(journal, (test::Journal{"Receiver:Ping"}));
}

TEST_F(ButtonTest, ButtonWhoseTargetIsGoneDoesNothing) {
  button<platform::TapButton>("Ping");
  // The button holds the receiver's id, not a reference, so it outlives the receiver. The
  // fixture's own reference must not be used after this.
  harness.engine().destroy(receiver);
  harness.step();
  press_and_release({0, 0}, {0, 0});
  EXPECT_TRUE(journal.empty());
}

struct SliderCase {
  const char* name;
  float set;
  float value;
  float fraction;
};

void PrintTo(const SliderCase& slider, std::ostream* out) {
  *out << "set to " << slider.set;
}

class SliderTest : public testing::TestWithParam<SliderCase> {};

TEST_P(SliderTest, ValueIsKeptWithinTheRange) {
  platform::Slider slider;
  // With a range of 2 to 6, setting 3 gives (3 - 2) / (6 - 2) = 0.25. Setting 9 is held at 6,
  // which gives a fraction of 1.
  slider.min_value = 2;
  slider.max_value = 6;
  slider.set_value(GetParam().set);
  EXPECT_FLOAT_EQ(slider.value(), GetParam().value);
  EXPECT_FLOAT_EQ(slider.fraction(), GetParam().fraction);
}

INSTANTIATE_TEST_SUITE_P(Values, SliderTest,
                         testing::Values(SliderCase{"BelowTheMinimum", -1, 2, 0},
                                         SliderCase{"AtTheMinimum", 2, 2, 0},
                                         SliderCase{"Between", 3, 3, 0.25f},
                                         SliderCase{"AtTheMaximum", 6, 6, 1},
                                         SliderCase{"AboveTheMaximum", 9, 6, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
