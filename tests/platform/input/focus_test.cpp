// The focus's order and its rule on small scenes made for it: reading order,
// wrapping both ways, only what a finger could use now, and the places a
// held object is offered while scanning, and what Space does there.
#include "platform/input/focus.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/buttons.hpp"
#include "support/engine_harness.hpp"

namespace {

using Key = platform::InputEvent::Key;
using platform::GameObject;
using platform::Vec2;

/// Dragged by the pointer, with the places it names.
class Carried : public platform::Behaviour {
 public:
  // This alone makes the object something the focus can pick up; it needs no button.
  [[nodiscard]] bool moves_with_pointer() const override { return true; }
  [[nodiscard]] std::vector<Vec2> drop_places() const override { return places; }

  // Tests change this list while the object is held, to see whether the focus asks for it again.
  std::vector<Vec2> places;
};

/// A tool that works while held: follows the pointer from where it was
/// pressed, counts its arrivals on the pad and the releases it hears.
class Tool : public Carried {
 public:
  [[nodiscard]] bool works_while_held() const override { return true; }
  // The offset from pointer to object at the moment of the press. Adding it back on each drag
  // keeps the grabbed point under the pointer: an object at 0 pressed at 0.2 has a grip of -0.2,
  // and a pointer at 3.2 then puts it at 3.
  void on_pointer_down() override { grip = object().position() - pointer(); }
  void on_pointer_drag() override { object().set_position(pointer() + grip); }
  void on_pointer_up() override { ++releases; }
  void on_trigger_enter(platform::Collider& other) override {
    // An enter comes only when an overlap starts, so resting on the pad adds nothing and a higher
    // count means that the tool left and came back.
    if (other.object().name() == "Pad") ++arrivals;
  }

  int arrivals = 0;
  int releases = 0;

 private:
  // The input keeps the pointer in screen units, while objects are placed in world units, so the
  // camera has to convert it before the two can be subtracted.
  [[nodiscard]] platform::Vec3 pointer() const {
    const Vec2 s = engine().input().pointer_screen();
    return engine().camera().screen_to_world({s.x, s.y, 0});
  }
  platform::Vec3 grip{};
};

class FocusTest : public testing::Test {
 protected:
  /// A 1 x 1 object at `at`, drawn at `order`, with a collider.
  GameObject& thing(const std::string& name, Vec2 at, int order = 0) {
    GameObject& o = harness.engine().create_object(name);
    o.set_position({at.x, at.y, 0});
    o.add<platform::Collider>();
    o.add<platform::Sprite>().sorting_order = order;
    return o;
  }
  GameObject& button(const std::string& name, Vec2 at, int order = 0) {
    GameObject& o = thing(name, at, order);
    o.add<platform::TapButton>();
    return o;
  }

  platform::Focus& focus() { return harness.engine().focus(); }
  std::vector<std::string> order() {
    std::vector<std::string> names;
    for (const GameObject* o : focus().targets()) names.push_back(o->name());
    return names;
  }
  // An empty name stands for no focus at all, so a comparison with it cannot crash on null.
  std::string focused_name() {
    const GameObject* o = focus().focused();
    return o != nullptr ? o->name() : "";
  }

  /// Scanning: steps until the focus rests on the object, and presses Space.
  void space_on(const GameObject& object) {
    // The wait is limited to three scan steps, which is enough for scenes with very few targets. A
    // failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(harness.run_until([&] { return focus().focused() == &object; },
                                  3 * platform::Focus::kScanSeconds));
    harness.press_key(Key::Space);
  }
  void expect_offered(Vec2 place) {
    ASSERT_TRUE(focus().offered_place().has_value());
    EXPECT_FLOAT_EQ(focus().offered_place()->x, place.x);
    EXPECT_FLOAT_EQ(focus().offered_place()->y, place.y);
  }

  test::EngineHarness harness;
  /// One-switch play's pace, as the player's guide gives it: a step every 1.5 s.
  static constexpr int kFramesPerScan = 90;
  const int frames_per_scan = kFramesPerScan + 1;
};

TEST_F(FocusTest, ReadingOrderIsRowsTopToBottomEachLeftToRight) {
  // The buttons are made in an order unlike the expected one, so listing them as created would
  // fail.
  button("LowRight", {2, -2});
  button("TopRight", {2, 2});
  button("LowLeft", {-2, -2});
  button("TopLeft", {-2, 2.2f});  // a little higher: still the top row
  button("Middle", {0, 0});
  EXPECT_EQ(order(),
            (std::vector<std::string>{"TopLeft", "TopRight", "Middle", "LowLeft", "LowRight"}));
}

TEST_F(FocusTest, TabWrapsForwardAndShiftTabBackFromTheStart) {
  button("A", {-2, 0});
  button("B", {0, 0});
  button("C", {2, 0});
  const std::vector<std::pair<Key, bool>> keys = {
      {Key::Tab, false}, {Key::Right, false}, {Key::Down, false}, {Key::Tab, false},
      {Key::Up, false},  {Key::Left, false},  {Key::Tab, true}};
  // Nothing has the focus at first, so the first Tab lands on A. Right and Down go on to B and C,
  // and Tab wraps to A. Up then wraps back to C, Left gives B and Tab with Shift gives A.
  const std::vector<std::string> expected = {"A", "B", "C", "A", "C", "B", "A"};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    harness.press_key(keys[i].first, keys[i].second);
    EXPECT_EQ(focused_name(), expected[i]) << "key " << i;
  }
}

TEST_F(FocusTest, OnlyWhatAFingerCouldUseNowIsATarget) {
  button("Open", {-2, 0});
  // Each object from here to Dragged lacks one thing a finger would need: an enabled button, an
  // active object, an enabled collider, a place in view, something that responds, or any collider
  // at all. Dragged2 has a collider and moves with the pointer, so it counts without a button.
  button("Off", {-1, 0}).get<platform::TapButton>().set_enabled(false);
  button("Hidden", {0, 0}).set_active(false);
  button("NoCollider", {1, 0}).get<platform::Collider>().set_enabled(false);
  button("OutOfView", {100, 0});
  thing("Plain", {2, 0});
  harness.engine().create_object("Dragged").add<Carried>();
  thing("Dragged2", {3, 0}).add<Carried>();
  harness.step();
  EXPECT_EQ(order(), (std::vector<std::string>{"Open", "Dragged2"}));
}

TEST_F(FocusTest, ADialogKeepsTheFocusInsideAndTheFocusGoesOnFromWhatItCovers) {
  button("Behind", {-1, 0});
  button("Beside", {3, 0});
  harness.press_key(Key::Tab);
  ASSERT_EQ(focused_name(), "Behind");

  GameObject& dialog = thing("Dialog", {0, 0}, 50);
  dialog.get<platform::Collider>().size = {4, 4};
  button("Ok", {0, -1}, 60);
  button("Cancel", {1, -1}, 60);
  // Under the dialog now: the focus goes on to what follows its place.
  harness.step();
  EXPECT_EQ(focused_name(), "Beside");
  EXPECT_EQ(order(), (std::vector<std::string>{"Beside", "Ok", "Cancel"}));
  auto& cover = dialog.get<platform::Collider>();
  cover.size = {8, 8};
  cover.shape_changed();
  // All covered but the dialog's buttons: the focus is in it, and Tab goes round them alone.
  harness.step();
  EXPECT_EQ(focused_name(), "Ok");
  for (const char* expected : {"Cancel", "Ok", "Cancel"}) {
    harness.press_key(Key::Tab);
    EXPECT_EQ(focused_name(), expected);
  }
}

TEST_F(FocusTest, ScanningLooksThreeSecondsAtANewScreensFirstTargetThenStepsEveryOneAndAHalf) {
  // The figures a switch user is promised, at 60 frames a second.
  constexpr int kFramesOfFirstLook = 180;
  constexpr int kFramesPerStep = 90;
  button("First", {-2, 0});
  button("Second", {2, 0});
  focus().set_scanning(true);
  harness.step();
  EXPECT_EQ(focused_name(), "First") << "a new screen starts on its first target";
  harness.step(kFramesOfFirstLook - 2);
  EXPECT_EQ(focused_name(), "First") << "a frame early";
  harness.step(2);
  EXPECT_EQ(focused_name(), "Second");
  harness.step(kFramesPerStep - 2);
  EXPECT_EQ(focused_name(), "Second") << "a frame early";
  harness.step(2);
  EXPECT_EQ(focused_name(), "First");
}

TEST_F(FocusTest, ScanningStepsByItselfAndOffersAHeldObjectsPlacesThenHome) {
  button("First", {-2, 0});
  GameObject& piece = thing("Piece", {0, 0});
  piece.add<Carried>().places = {{2, 2}, {-2, -2}};
  focus().set_scanning(true);

  // Scanning starts with no focus, so a full scan step has to pass before the first target gets
  // it.
  harness.step(frames_per_scan);
  EXPECT_EQ(focused_name(), "First");
  harness.step(frames_per_scan);
  ASSERT_EQ(focused_name(), "Piece");

  harness.press_key(Key::Space);
  ASSERT_EQ(focus().held(), &piece);
  // The places come in the order the object names them, then the spot it was picked up from, here
  // 0, 0, and then the round starts again at the first place.
  const std::vector<Vec2> offered = {{2, 2}, {-2, -2}, {0, 0}, {2, 2}};
  for (const Vec2 place : offered) {
    ASSERT_TRUE(focus().offered_place().has_value());
    EXPECT_FLOAT_EQ(focus().offered_place()->x, place.x);
    EXPECT_FLOAT_EQ(focus().offered_place()->y, place.y);
    harness.step(frames_per_scan);
  }
}

TEST_F(FocusTest, ScanningKeepsAToolAtThePlaceAndEachSpaceThereIsAFreshArrival) {
  GameObject& object = thing("Tool", {0, 0});
  Tool& tool = object.add<Tool>();
  const Vec2 pad{3, 0};
  tool.places = {pad};
  thing("Pad", pad);
  focus().set_scanning(true);
  space_on(object);
  ASSERT_EQ(focus().held(), &object);

  // The tool stays held throughout, yet each Space must add one arrival. Since arrivals count only
  // new overlaps, every press after the first has to take the tool off the pad and bring it back,
  // without a release.
  for (int arrival = 1; arrival <= 3; ++arrival) {
    harness.press_key(Key::Space);
    EXPECT_EQ(focus().held(), &object) << "arrival " << arrival;
    EXPECT_EQ(tool.arrivals, arrival);
    EXPECT_NEAR(object.position().x, pad.x, 1e-3f);
  }
  EXPECT_EQ(tool.releases, 0);

  // The ring rests its full time on the place chosen, then offers home.
  harness.step(frames_per_scan - 4);
  expect_offered(pad);
  harness.step(4);
  expect_offered({0, 0});
  // At home Space puts the tool down, unlike at the pad. This gives its single release, and going
  // home adds no arrival.
  harness.press_key(Key::Space);
  EXPECT_EQ(focus().held(), nullptr);
  EXPECT_EQ(tool.releases, 1);
  EXPECT_EQ(tool.arrivals, 3);
}

TEST_F(FocusTest, APlaceThatIsDoneIsOfferedNoMoreAndTheNextTakesItsTurn) {
  GameObject& object = thing("Tool", {0, 0});
  Tool& tool = object.add<Tool>();
  const Vec2 first{3, 0};
  const Vec2 second{-3, 0};
  tool.places = {first, second};
  focus().set_scanning(true);
  space_on(object);
  expect_offered(first);
  harness.press_key(Key::Space);

  // The list shrinks while the tool is held at the first place. One frame later the offer must
  // already have moved, so the focus cannot keep a copy of the places from the pick-up or wait for
  // the next scan step.
  tool.places = {second};
  harness.step();
  expect_offered(second);
  tool.places.clear();
  harness.step();
  // With no places left, home is still offered, so a held object can be put down.
  expect_offered({0, 0});
}

}  // namespace

namespace {

TEST_F(FocusTest, TabCarriesAHeldObjectFromPlaceToPlaceAndEnterPutsItDownThere) {
  GameObject& piece = thing("Piece", {0, 0});
  piece.add<Carried>().places = {{2, 2}, {-2, -2}};
  harness.press_key(Key::Tab);
  harness.press_key(Key::Enter);
  ASSERT_EQ(focus().held(), &piece);
  // Forward through the places and home last, and back again.
  const struct {
    bool back;
    Vec2 at;
  } steps[] = {{false, {2, 2}}, {false, {-2, -2}}, {false, {0, 0}}, {true, {-2, -2}}};
  for (const auto& step : steps) {
    harness.press_key(Key::Tab, step.back);
    const Vec2 s = harness.engine().input().pointer_screen();
    const platform::Vec3 at = harness.engine().camera().screen_to_world({s.x, s.y, 0});
    EXPECT_NEAR(at.x, step.at.x, 1e-3f);
    EXPECT_NEAR(at.y, step.at.y, 1e-3f);
  }
  harness.press_key(Key::Enter);
  EXPECT_EQ(focus().held(), nullptr);
}

TEST_F(FocusTest, TabBringsAToolToItsPlaceAndEachEnterOrSpaceThereIsOneMoreArrival) {
  GameObject& object = thing("Tool", {0, 0});
  Tool& tool = object.add<Tool>();
  const Vec2 pad{3, 0};
  tool.places = {pad};
  thing("Pad", pad);
  harness.press_key(Key::Tab);
  harness.press_key(Key::Space);
  ASSERT_EQ(focus().held(), &object);
  harness.press_key(Key::Tab);
  EXPECT_EQ(tool.arrivals, 1);
  for (const Key key : {Key::Space, Key::Enter}) {
    harness.press_key(key);
    harness.step();
    EXPECT_EQ(focus().held(), &object);
  }
  EXPECT_EQ(tool.arrivals, 3);
  EXPECT_EQ(tool.releases, 0);
  // Carried off by an arrow, the next press puts it down where it is.
  harness.press_key(Key::Down);
  harness.press_key(Key::Enter);
  EXPECT_EQ(focus().held(), nullptr);
  EXPECT_EQ(tool.releases, 1);
}

TEST_F(FocusTest, ScanningLeavesTheCornerButtonsToTheRoundsEndAndGoesOnFromWhatWasUsed) {
  button("Corner", {-3, 2}).get<platform::TapButton>().scan_at_round_end = true;
  button("A", {-2, 0});
  GameObject& used = button("B", {0, 0});
  button("C", {2, 0});
  focus().set_scanning(true);
  harness.step();
  EXPECT_EQ(order(), (std::vector<std::string>{"A", "B", "C", "Corner"}));
  space_on(used);
  // The button used goes away: the ring is at once on the one after it, a full period.
  used.set_active(false);
  harness.step();
  EXPECT_EQ(focused_name(), "C");
  harness.step(frames_per_scan - 4);
  EXPECT_EQ(focused_name(), "C");
  harness.step(4);
  EXPECT_EQ(focused_name(), "Corner");
}

TEST_F(FocusTest, ScanningRestsLongerFirstTicksEachStepAndRestsAfterIdleRounds) {
  GameObject& first = thing("First", {-2, 0});
  first.add<Carried>();
  button("Second", {2, 0});
  int ticks = 0;
  focus().on_scan_step([&] { ++ticks; });
  focus().set_scanning(true);
  harness.step();
  EXPECT_EQ(focused_name(), "First") << "a new screen starts on its first target";
  harness.step(frames_per_scan);
  EXPECT_EQ(focused_name(), "First") << "the first stop rests longer";
  ASSERT_TRUE(harness.run_until([&] { return focus().scan_resting(); },
                                2.0 * platform::Focus::kIdleRounds * platform::Focus::kScanSeconds +
                                    platform::Focus::kFirstScanSeconds));
  const int steps_made = ticks;
  EXPECT_EQ(steps_made, 2 * platform::Focus::kIdleRounds);
  harness.step(3 * frames_per_scan);
  EXPECT_EQ(ticks, steps_made);
  EXPECT_EQ(focused_name(), "First");
  // Space wakes the scan and picks nothing up.
  harness.press_key(Key::Space);
  EXPECT_FALSE(focus().scan_resting());
  EXPECT_EQ(focus().held(), nullptr);
  harness.step(frames_per_scan);
  EXPECT_EQ(ticks, steps_made + 1);
}

}  // namespace
