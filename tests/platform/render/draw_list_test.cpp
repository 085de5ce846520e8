// Which pictures the draw list takes: one parked wholly outside the view is
// left out, so it is neither rasterised nor copied; anything that may reach
// into the view stays. Particles of one system share one picture size, and a
// system given several pictures mixes them.
#include "platform/render/draw_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/core/object.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "support/engine_harness.hpp"

namespace {

using platform::Vec2;

// At the default camera and 16:9, the view runs from -6.4 to 6.4 across and
// from -3.6 to 3.6 up.
struct Placed {
  const char* name;
  Vec2 position;
  Vec2 size;
  float turn;  ///< degrees about z
  bool listed;
};
constexpr Placed kPlaced[] = {
    {"inside", {0, 0}, {1, 1}, 0, true},
    {"parked right, as a dialog waiting to slide in", {10.6f, 0}, {6, 3.6f}, 0, false},
    {"across the right edge", {7, 0}, {2, 1}, 0, true},
    {"below the view", {0, -5}, {1, 1}, 0, false},
    {"above the view by a hair", {0, 4.11f}, {1, 1}, 0, false},
    {"outside unturned, reaching in once turned", {6.8f, 0}, {0.2f, 2}, 90, true},
};

TEST(DrawList, LeavesOutWhatLiesWhollyOutsideTheView) {
  test::EngineHarness harness;
  platform::Engine& engine = harness.engine();
  for (const Placed& p : kPlaced) {
    platform::GameObject& object = engine.create_object(p.name);
    object.set_position({p.position.x, p.position.y, 0});
    object.set_local_rotation({0, 0, p.turn});
    auto& sprite = object.add<platform::Sprite>();
    sprite.image = "sprites/bin.svg";
    sprite.size = p.size;
  }
  const std::vector<platform::DrawItem> items = platform::build_draw_list(engine);
  for (const Placed& p : kPlaced) {
    const platform::ObjectId id = engine.find(p.name)->id();
    const bool listed =
        std::any_of(items.begin(), items.end(),
                    [id](const platform::DrawItem& item) { return item.object == id; });
    EXPECT_EQ(listed, p.listed) << p.name;
  }
}

TEST(DrawList, EveryParticleOfASystemDrawsThePictureOfItsLargest) {
  test::EngineHarness harness;
  platform::Engine& engine = harness.engine();
  platform::GameObject& object = engine.create_object("sparkles");
  auto& system = object.add<platform::ParticleSystem>();
  system.image = "sprites/sparkle.svg";
  system.burst = 12;
  system.play();
  harness.step();
  std::vector<platform::DrawItem> particles = platform::build_draw_list(engine);
  std::erase_if(particles, [&](const auto& item) { return item.object != object.id(); });
  ASSERT_EQ(particles.size(), 12u);
  const auto [smallest, largest] =
      std::minmax_element(particles.begin(), particles.end(),
                          [](const auto& a, const auto& b) { return a.width < b.width; });
  EXPECT_LT(smallest->width, largest->width) << "the particles differ in size";
  for (const platform::DrawItem& item : particles) {
    EXPECT_EQ(item.picture_width, particles.front().picture_width);
    EXPECT_EQ(item.picture_height, particles.front().picture_height);
    EXPECT_LE(item.width, item.picture_width);
  }
}

TEST(DrawList, ASystemWithSeveralPicturesMixesThemAmongItsParticles) {
  test::EngineHarness harness;
  platform::Engine& engine = harness.engine();
  platform::GameObject& object = engine.create_object("confetti");
  auto& system = object.add<platform::ParticleSystem>();
  system.image = "sprites/sparkle.svg";  // not shown: the list wins
  system.images = {"sprites/confetti_square.svg", "sprites/confetti_circle.svg",
                   "sprites/confetti_star.svg"};
  system.burst = 30;
  system.play();
  harness.step();
  std::set<std::string> drawn;
  for (const platform::DrawItem& item : platform::build_draw_list(engine)) {
    if (item.object == object.id()) drawn.emplace(item.image);
  }
  EXPECT_EQ(drawn, (std::set<std::string>(system.images.begin(), system.images.end())));
}

}  // namespace
