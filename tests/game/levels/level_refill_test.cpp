// The stages the controller runs itself: the pump, the pipe's two taps, the
// guidance arrow and the release of objects to put back.
#include <gtest/gtest.h>

#include "game/controller/level_names.hpp"
#include "game/effects/attention_effects.hpp"
#include "game/state/scene_access.hpp"
#include "level_play.hpp"
#include "platform/core/object.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tweens.hpp"

namespace {

namespace names = game::names;
using test::LevelPlay;

// Shrinks the pool water to nothing in x and y before the pipe is called, so that a later scale of
// 1 can only come from the refill itself. It returns once the pipe has become tappable, within 3
// seconds at most. A failed assertion here ends this helper, not the test that called it.
void open_refill(LevelPlay& play) {
  play.game().object(play.data().scene.pool_water).set_local_scale({0, 0, 1});
  play.controller().PipeCome();
  ASSERT_TRUE(play.wait_for_tap(names::kPipe, 3));
}

TEST(LevelRefill, PipeTapsStartThenStopTheWater) {
  struct Case {
    int level;
    double water_back;  // seconds from the first tap until the pipe responds again
  };
  // The two checks bracket the moment the pipe responds again. For level 3 they fall 3.8 and 4.1
  // seconds after the first tap, for level 2 at 2.8 and 3.1.
  for (const Case c : {Case{3, 4.0}, Case{2, 3.0}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    LevelPlay play(c.level);
    auto& game = play.game();
    open_refill(play);
    EXPECT_TRUE(play.controller().p1);
    game.tap(names::kPipe);
    EXPECT_FALSE(play.tap_enabled(names::kPipe));
    EXPECT_TRUE(game.object(names::kWaterParticles).get<platform::ParticleSystem>().is_emitting());
    game.run_for(c.water_back - 0.2);
    EXPECT_FALSE(play.tap_enabled(names::kPipe));
    game.run_for(0.3);
    EXPECT_TRUE(play.tap_enabled(names::kPipe));
    EXPECT_FLOAT_EQ(game.object(play.data().scene.pool_water).local_scale().x, 1);

    // Read between the two taps, so the difference below covers the second tap alone.
    const int before = play.score();
    game.tap(names::kPipe);
    EXPECT_FALSE(game::sound_playing(game.engine(), names::kWaterSound));
    EXPECT_FALSE(game.object(names::kWaterParticles).get<platform::ParticleSystem>().is_emitting());
    // The pipe stands still right after the second tap and starts to leave within the next 0.6
    // seconds.
    EXPECT_FALSE(play.tweening(names::kPipe));
    game.run_for(0.6);
    EXPECT_TRUE(play.tweening(names::kPipe));  // leaving
    EXPECT_EQ(play.score(), before + game::kAward);
  }
}

TEST(LevelRefill, SomeLevelsRockTheRefilledWater) {
  for (const int level : {6, 8}) {
    LevelPlay play(level);
    auto& game = play.game();
    open_refill(play);
    game.tap(names::kPipe);
    ASSERT_TRUE(play.wait_for_tap(names::kPipe, 5));
    game.tap(names::kPipe);
    game.run_for(1);
    // Level 8 must show no tween at all, which also means that the water's growth is over by this
    // time.
    EXPECT_EQ(play.tweening(play.data().scene.pool_water), level == 6) << "level " << level;
  }
}

TEST(LevelPump, ATapWhileDrainingInLevelFiveStillEndsThePumpOnce) {
  LevelPlay play(5);
  auto& game = play.game();
  play.controller().PumpCome();
  ASSERT_TRUE(play.wait_for_tap(names::kPump, 3));
  game.tap(names::kPump);
  game.run_for(1);
  // One second after the first tap the pump accepts taps again, so the second tap really reaches
  // it.
  ASSERT_TRUE(play.tap_enabled(names::kPump));
  game.tap(names::kPump);
  EXPECT_TRUE(game::sound_playing(game.engine(), names::kPumpSound));
  ASSERT_TRUE(play.wait_for_tap(names::kVacuumButton, 4));
  // Exactly one award after two taps: the second neither silenced the pump nor scored again.
  EXPECT_EQ(play.score(), game::kAward);
  EXPECT_FALSE(play.tap_enabled(names::kPump));
}

TEST(LevelArrow, PointingAgainLeavesOneBobbingEffectAtTheNewPoint) {
  LevelPlay play(1);
  auto& game = play.game();
  play.controller().downArrow(1, 1);
  game.step(10);
  play.controller().downArrow(2, 0.5f);
  game.step(10);
  platform::GameObject& arrow = game.object(names::kArrow);
  int effects = 0;
  for (const auto& c : arrow.components()) {
    // A removed component can still be in the list, so it is not counted.
    if (!c->removed() && dynamic_cast<game::DownArrowEffect*>(c.get()) != nullptr) ++effects;
  }
  EXPECT_EQ(effects, 1);
  EXPECT_FLOAT_EQ(arrow.position().x, 2);
  EXPECT_LE(arrow.position().y, 0.5f);
  // The arrow bobs at most 0.2 below its point: for y = 0.5 it stays between 0.3 and 0.5, with a
  // small tolerance for float rounding.
  EXPECT_GE(arrow.position().y, 0.3f - 1e-4f);
  EXPECT_FLOAT_EQ(arrow.get<platform::Sprite>().color.a, 1);
}

TEST(LevelReplacement, EachCallReleasesTheNextObject) {
  LevelPlay play(1);
  // The calls name no object. Three of them must reach Ar1, Ar2 and Ar3 in turn, leave Ar4 alone
  // and bring the counter to 3.
  for (int k = 0; k < 3; ++k) play.controller().ReplacObject();
  play.game().step();
  for (const char* name : {"Ar1", "Ar2", "Ar3"}) {
    EXPECT_TRUE(play.has_behaviour(name, names::kPulseEffect)) << name;
  }
  EXPECT_FALSE(play.has_behaviour("Ar4", names::kPulseEffect));
  EXPECT_EQ(play.game().state().ObjectsCounter, 3);
  EXPECT_TRUE(play.game().logged("Count before Drag = 3"));
}

}  // namespace
