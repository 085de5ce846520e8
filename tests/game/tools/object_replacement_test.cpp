// Putting displaced objects back, played with the pointer in levels 1 and 10.
#include "game/tools/object_replacement.hpp"

#include <gtest/gtest.h>

#include "platform/core/object.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/ui/buttons.hpp"
#include "tool_play.hpp"

namespace {

using platform::Vec2;

constexpr int kLevel1Scene = 3;
constexpr int kLevel10Scene = 12;
constexpr float kNear = 1e-3f;
/// While an object is held its place marker shows faintly and it is drawn on top.
constexpr float kMarkerHintAlpha = 0.5f;
constexpr int kHeldOrder = 200;
/// Long enough for the controller's tweens after the last placement.
constexpr double kAfterPlacementSeconds = 1.5;

// Each test first releases one object through the level's controller, then moves it with the
// pointer or calls its behaviour directly, and reads the counters, score and sounds afterwards.
// The counters are passed as member pointers because levels 1 and 10 keep theirs in different
// fields.
class ReplacementTest : public testing::Test {
 protected:
  /// Releases object `k` of the level as the controller does for it, as if
  /// the objects before it were already back.
  void release_object(const char* controller, std::int32_t game::GameManager::*released,
                      std::int32_t game::GameManager::*placed, int k) {
    play->harness.step();  // the level's start-up resets its counters
    // Both counters are set to one less than the wanted object, so that the controller's next
    // release is object k. For k = 17 both stand at 16, and ReplacObject raises the released one
    // to 17.
    play->harness.state().*released = k - 1;
    play->harness.state().*placed = k - 1;
    play->harness.call(controller, "ReplacObject");
    play->harness.step();
  }
  /// Carries an object onto its marker with the pointer.
  void carry_home(const std::string& name) {
    // An object's marker has the object's name with an "a" added, so Ar1 belongs on Ar1a. The
    // press is at the object's own position, so the object's centre follows the pointer, first
    // halfway and then onto the marker.
    const Vec2 marker = play->where(name + "a");
    play->hold(name);
    play->pointer_to({(play->where(name).x + marker.x) / 2, (play->where(name).y + marker.y) / 2});
    play->pointer_to(marker);
  }
  // Held by pointer so that a test can swap in another level. The fixture starts with level 1.
  std::unique_ptr<test::ToolPlay> play = std::make_unique<test::ToolPlay>(kLevel1Scene);
};

TEST_F(ReplacementTest, HeldObjectShowsItsMarkerAndGoesHomeWhenLetGoOutside) {
  release_object("Level1", &game::GameManager::ObjectsCounter, &game::GameManager::ObjectsCounter2,
                 1);
  // Position and drawing order are read before the press, since holding the object changes both.
  const Vec2 home = play->where("Ar1");
  const int order = play->sprite("Ar1").sorting_order;
  play->hold("Ar1");
  EXPECT_FLOAT_EQ(play->alpha("Ar1a"), kMarkerHintAlpha);
  EXPECT_EQ(play->sprite("Ar1").sorting_order, kHeldOrder);
  // Half a unit off in both directions is away from the marker, so the release must undo
  // everything: place, order and marker, with no score and no placement counted.
  play->pointer_to({home.x + 0.5f, home.y - 0.5f});
  play->let_go();
  EXPECT_NEAR(play->where("Ar1").x, home.x, kNear);
  EXPECT_NEAR(play->where("Ar1").y, home.y, kNear);
  EXPECT_EQ(play->sprite("Ar1").sorting_order, order);
  EXPECT_FLOAT_EQ(play->alpha("Ar1a"), 0.0f);
  EXPECT_EQ(play->harness.state().ScoreCounter, 0);
  EXPECT_EQ(play->harness.state().ObjectsCounter2, 0);
}

// Follows one placement through all its effects. The placed counter goes from 0 to 1 and selects
// task1 and Particle1, while task2 stays silent. Ar1 is destroyed, and Ar2 gets its ReplaceDrag,
// which shows that the next object was released.
TEST_F(ReplacementTest, FirstPlacementUsesScheduleEntryOneAndReleasesTheNext) {
  release_object("Level1", &game::GameManager::ObjectsCounter, &game::GameManager::ObjectsCounter2,
                 1);
  carry_home("Ar1");
  EXPECT_EQ(play->harness.state().ScoreCounter, 10);
  EXPECT_EQ(play->harness.state().ObjectsCounter2, 1);
  EXPECT_FLOAT_EQ(play->alpha("Ar1a"), 1.0f);
  EXPECT_TRUE(play->playing("task"));
  EXPECT_TRUE(play->playing("task1"));
  EXPECT_TRUE(play->object("Particle1").get<platform::ParticleSystem>().is_playing());
  EXPECT_FALSE(play->playing("task2"));
  EXPECT_FLOAT_EQ(play->alpha("Arrow"), 0.0f);
  EXPECT_EQ(play->harness.engine().find("Ar1"), nullptr) << "gone at the end of the frame";
  EXPECT_NE(play->object("Ar2").find_behaviour("ReplaceDrag"), nullptr);
  EXPECT_TRUE(play->harness.logged(" Arrangments Number Counter 2 =  1"));
}

TEST_F(ReplacementTest, InPlaceSquareIsOpenAtFourTenths) {
  release_object("Level1", &game::GameManager::ObjectsCounter, &game::GameManager::ObjectsCounter2,
                 1);
  // The behaviour is called directly, without the pointer, so that the object can be put at exact
  // offsets from its marker.
  auto* replace = play->harness.behaviour<game::ReplaceDrag>("Ar1");
  ASSERT_NE(replace, nullptr);
  const platform::Vec3 marker = play->object("Ar1a").position();
  constexpr float kTol = 0.4f;
  struct Offset {
    float dx;
    float dy;
  };
  // With one axis centred and the other exactly 0.4 off, the object is refused on all four sides,
  // so the limit itself does not count as in place.
  for (const Offset off : {Offset{kTol, 0}, Offset{-kTol, 0}, Offset{0, kTol}, Offset{0, -kTol}}) {
    play->object("Ar1").set_position({marker.x + off.dx, marker.y + off.dy, 0});
    replace->place_sprites("Ar1", "Ar1a");
    EXPECT_EQ(play->harness.state().ObjectsCounter2, 0) << off.dx << ", " << off.dy;
  }
  // At 0.396 off on both axes the object is about 0.56 from the marker in a straight line and is
  // still accepted. The area is a square tested per axis, not a circle.
  play->object("Ar1").set_position({marker.x + kTol * 0.99f, marker.y - kTol * 0.99f, 0});
  replace->place_sprites("Ar1", "Ar1a");
  EXPECT_EQ(play->harness.state().ObjectsCounter2, 1);
}

// Object 17 is the last of level 1, so its placement must not raise the released counter again.
// The pipe becomes tappable only after the tweens, hence the wait before that check.
TEST_F(ReplacementTest, LevelOnesLastPlacementBringsThePipe) {
  constexpr int kLast = 17;
  release_object("Level1", &game::GameManager::ObjectsCounter, &game::GameManager::ObjectsCounter2,
                 kLast);
  carry_home("Ar17");
  EXPECT_EQ(play->harness.state().ObjectsCounter, kLast) << "no further object released";
  play->harness.run_for(kAfterPlacementSeconds);
  EXPECT_TRUE(play->object("Pipe").get<platform::TapButton>().enabled());
}

// The last placement of level 10 must count as usual but start nothing further. The Home button is
// used as the witness: it would have moved if NextCome had run.
TEST_F(ReplacementTest, LevelTensLastPlacementCallsNothing) {
  // The new level is built before the assignment destroys the old one, so both exist for a moment.
  // This has to come before release_object, which works on whatever play points to.
  play = std::make_unique<test::ToolPlay>(kLevel10Scene);
  constexpr int kLast = 11;
  release_object("Level10", &game::GameManager::Objects10Counter,
                 &game::GameManager::ObjectsCounter11, kLast);
  // Read before the placement, so that any movement it sets off would show as a difference after
  // the wait.
  const Vec2 home_button = play->where("Home");
  carry_home("Ad11");
  EXPECT_EQ(play->harness.state().ObjectsCounter11, kLast);
  EXPECT_EQ(play->harness.state().Objects10Counter, kLast);
  play->harness.run_for(kAfterPlacementSeconds);
  EXPECT_NEAR(play->where("Home").x, home_button.x, kNear) << "NextCome did not run";
  EXPECT_NEAR(play->where("Home").y, home_button.y, kNear);
}

}  // namespace
