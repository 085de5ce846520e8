/*
 * Checks two sprite effects by stepping a game harness frame by frame and reading the sprite's
 * colour after each step. One effect hides and shows its sprite for random waits of up to a
 * second, so its test replays the engine's random stream from a known seed to predict the waits.
 * The other keeps the scene's colour for a fifth of a second and then alternates between shown and
 * hidden. Both write white with alpha 0 or 1, so the sprites start with another tint that reveals
 * the first write.
 */
#include "game/effects/blink_effects.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/random.hpp"
#include "platform/core/object.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::Color;
using platform::GameObject;

/// A seed whose first draw is exactly 0 (one draw in about 16.8 million is).
constexpr std::uint32_t kSeedDrawingZeroFirst = 21928221;
// Differs from white in its channels and its alpha, so a sprite the effect has not touched can't
// pass for one it has.
constexpr Color kSceneTint{1.0f, 0.4f, 0.4f, 0.8f};

class BlinkTest : public testing::Test {
 protected:
  GameObject& sprite_object(const std::string& name) {
    GameObject& o = harness.engine().create_object(name);
    o.add<platform::Sprite>().color = kSceneTint;
    return o;
  }
  static Color color(GameObject& o) { return o.get<platform::Sprite>().color; }

  test::GameHarness harness;
};

TEST_F(BlinkTest, ARandomWaitOfZeroSwitchesAgainInTheNextFrame) {
  // A second generator with the same seed foretells the draws: the first is the hidden wait of 0,
  // the second the time shown.
  platform::Random same_stream(kSeedDrawingZeroFirst);
  ASSERT_EQ(same_stream.value(), 0.0f);
  const float shown_for = same_stream.value();
  // Seeded before the effect exists, so that its waits are the first draws from this stream.
  harness.engine().random().seed(kSeedDrawingZeroFirst);

  GameObject& light = sprite_object("Light");
  auto& blink = light.add<game::BlinkEffect>();
  harness.step();
  EXPECT_EQ(color(light), Color::white(0));
  EXPECT_EQ(blink.time, 0.0f);
  harness.step();
  EXPECT_EQ(color(light), Color::white(1));
  EXPECT_EQ(blink.time, shown_for);

  // It stays shown for the second draw, then hides again.
  const auto frames_shown = static_cast<int>(std::ceil(shown_for / harness.dt()));
  // One frame short of the rounded-up wait, the light must still show; the next frame reaches the
  // wait and hides it.
  harness.step(frames_shown - 1);
  EXPECT_EQ(color(light), Color::white(1));
  harness.step();
  EXPECT_EQ(color(light), Color::white(0));
}

TEST_F(BlinkTest, KeepsBlinkingWithWaitsOfAtMostASecond) {
  GameObject& light = sprite_object("Light");
  auto& blink = light.add<game::BlinkEffect>();
  int switches = 0;
  // No alpha equals -1, so the first frame counts as a switch.
  float last_alpha = -1;
  for (int frame = 0; frame < 600; ++frame) {
    harness.step();
    EXPECT_GE(blink.time, 0.0f);
    EXPECT_LE(blink.time, 1.0f);
    if (color(light).a != last_alpha) ++switches;
    last_alpha = color(light).a;
  }
  EXPECT_GE(switches, 10) << "ten seconds hold at least ten waits of at most a second";
}

TEST_F(BlinkTest, ReadyShowsTheSceneColourThenBlinksEveryFifthOfASecond) {
  GameObject& ready = sprite_object("Ready");
  ready.add<game::ReadyEffect>();
  harness.step();  // start-up
  const double started = harness.engine().time().time;
  struct Sample {
    double after;  ///< seconds after start-up, mid-way through a phase
    Color expected;
  };
  // Phases last 0.2 s: at 2.1 s ten have passed and an even count is hidden, at 2.3 s eleven have
  // and an odd one is shown.
  const Sample samples[] = {{0.1, kSceneTint},      {0.3, Color::white(1)}, {0.5, Color::white(0)},
                            {0.7, Color::white(1)}, {0.9, Color::white(0)}, {2.1, Color::white(0)},
                            {2.3, Color::white(1)}};
  for (const Sample& s : samples) {
    // The time left is taken from the clock each round, so frame rounding does not add up over the
    // samples.
    harness.run_for(started + s.after - harness.engine().time().time);
    EXPECT_EQ(color(ready), s.expected) << s.after << " s after start-up";
  }
}

}  // namespace
