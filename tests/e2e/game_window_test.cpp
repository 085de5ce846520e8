// The game window's frame as a finger meets it, on SDL's offscreen video
// driver (no display needed).
#include "platform/frontend/sdl/game_window.hpp"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <string>

#include "game/game.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "support/game_harness.hpp"
#include "support/scoped_environment.hpp"

namespace platform {
namespace {

constexpr double kStep = 1.0 / 60.0;

TEST(GameWindowInput, AFingerOnAWindowOfAnotherShapeReachesTheGameAtItsPointOfTheScreen) {
  const test::ScopedEnvironment video("SDL_VIDEODRIVER", "offscreen");
  RunOptions options;
  options.content_dir = test::content_dir();
  // 4:3: the camera covers the whole window, its 16:9 area 96 pixels from
  // the top.
  options.width = 1024;
  options.height = 768;
  std::string error;
  const auto window = GameWindow::open("Test", options, game::hooks(), SessionBackends{}, error);
  if (!window) GTEST_SKIP() << "no offscreen video here: " << error;
  // A drawn frame leaves the renderer as the next events find it.
  ASSERT_TRUE(window->run_frame(kStep, kStep));

  SDL_Event touch{};
  touch.type = SDL_FINGERDOWN;
  touch.tfinger.fingerId = 1;
  touch.tfinger.x = 0.5f;
  touch.tfinger.y = 0.75f;  // window pixel 576
  ASSERT_EQ(SDL_PushEvent(&touch), 1) << SDL_GetError();
  ASSERT_TRUE(window->run_frame(kStep, kStep));

  Engine& engine = window->session().engine();
  const Vec2 at = engine.input().pointer_screen();
  EXPECT_FLOAT_EQ(at.x, 512);
  EXPECT_FLOAT_EQ(at.y, 576);
  // 80 pixels a unit: 480 pixels down from the 16:9 area's top edge at 3.6.
  const Vec3 world = engine.camera().screen_to_world({at.x, at.y, 0});
  EXPECT_NEAR(world.x, 0, 1e-3f);
  EXPECT_NEAR(world.y, -2.4f, 1e-3f);
  EXPECT_TRUE(window->session().engine().input().pointer_held());
}

TEST(GameWindowInput, CornerControlsKeepOutOfTheInsetsThePageReports) {
  const test::ScopedEnvironment video("SDL_VIDEODRIVER", "offscreen");
  RunOptions options;
  options.content_dir = test::content_dir();
  std::string error;
  const auto window = GameWindow::open("Test", options, game::hooks(), SessionBackends{}, error);
  if (!window) GTEST_SKIP() << "no offscreen video here: " << error;
  ASSERT_TRUE(window->run_frame(kStep, kStep));
  GameObject* sound = window->session().engine().find("SoundToggle");
  ASSERT_NE(sound, nullptr);
  const float laid_out = sound->position().x;
  // A notch of 40 window units on the right: 0.4 world units at 100 a unit.
  window->set_safe_insets({.right = 40});
  ASSERT_TRUE(window->run_frame(kStep, kStep));
  EXPECT_NEAR(sound->position().x, laid_out - 0.4f, 1e-3f);
}

}  // namespace
}  // namespace platform
