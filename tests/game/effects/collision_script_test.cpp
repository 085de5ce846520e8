/*
 * Moves named objects onto a crack and checks what their entry sets off: which of five particle
 * systems play, what is logged, and that the entrant is gone. The fixture builds the crack and the
 * particle systems, then steps once so the script has started before anything enters. Each entry
 * goes through enter(), which also marks the place in the log from which new_log_lines() reads.
 */
#include "game/effects/collision_script.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/particle_system.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::GameObject;

/// The crack sits at the origin; entering objects wait well clear of it.
constexpr platform::Vec3 kClear{6, 0, 0};

class CollisionScriptTest : public testing::Test {
 protected:
  CollisionScriptTest() {
    GameObject& crack = harness.engine().create_object("Crack");
    crack.add<platform::Collider>();
    crack.add<game::CollisionScript>();
    for (int i = 1; i <= 5; ++i) {
      auto& particles = harness.engine()
                            .create_object("crackParticle" + std::to_string(i))
                            .add<platform::ParticleSystem>();
      particles.lifetime = 30;  // bursts stay alive, so a second burst would show
    }
    harness.step();
  }
  /// An object with a trigger volume that moves onto the crack in the next frame.
  GameObject& enter(const std::string& name) {
    GameObject& o = harness.engine().create_object(name);
    o.set_position(kClear);
    o.add<platform::Collider>();
    // The object spends one frame away from the crack, so that the move in the next frame counts
    // as an entry.
    harness.step();
    o.set_position({0, 0, 0});
    // Marked after the waiting frame, so new_log_lines() returns just what the entry frame logged.
    log_before_ = harness.log_lines().size();
    harness.step();
    return o;
  }
  std::vector<std::string> new_log_lines() const {
    return {harness.log_lines().begin() + static_cast<long>(log_before_),
            harness.log_lines().end()};
  }
  platform::ParticleSystem& particles(int i) {
    return harness.object("crackParticle" + std::to_string(i)).get<platform::ParticleSystem>();
  }
  // Element 0 stands for crackParticle1, so the expected lists read from 1 to 5.
  std::vector<bool> playing() {
    std::vector<bool> out;
    for (int i = 1; i <= 5; ++i) out.push_back(particles(i).is_playing());
    return out;
  }

  test::GameHarness harness;
  std::size_t log_before_ = 0;
};

TEST_F(CollisionScriptTest, Crack1LeavesPlayingParticlesAloneStartsTheOtherAndDestroysTheEntrant) {
  particles(1).play();
  harness.step();
  // Particles live 30 s, so none of these expire during the check and a restart would raise the
  // count.
  const std::size_t in_flight = particles(1).particles().size();
  enter("crack1");
  EXPECT_EQ(particles(1).particles().size(), in_flight) << "not restarted: no second burst";
  // System 1 was already playing; the entry adds system 2 and leaves 3 to 5 silent.
  EXPECT_EQ(playing(), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(harness.engine().find("crack1"), nullptr);
  EXPECT_EQ(new_log_lines(),
            (std::vector<std::string>{"Trigger Crack", "Trigger crack1", "crack1*******"}));
}

TEST_F(CollisionScriptTest, Crack2LogsBetweenItsParticles) {
  enter("crack2");
  EXPECT_EQ(playing(), (std::vector<bool>{false, false, true, true, true}));
  EXPECT_EQ(new_log_lines(),
            (std::vector<std::string>{"Trigger Crack", "Trigger crack2", "crack2"}));
}

TEST_F(CollisionScriptTest, ANameMatchingNoRowOnlyLogsAndDestroys) {
  // These differ from a known name by case, by an extra character or entirely, so names must match
  // exactly. The particle systems are shared by all three rounds, so one started by an earlier
  // name would show up in a later one.
  for (const char* name : {"Crack1", "crack12", "leaf"}) {
    SCOPED_TRACE(name);
    enter(name);
    EXPECT_EQ(playing(), std::vector<bool>(5, false));
    EXPECT_EQ(harness.engine().find(name), nullptr);
    EXPECT_EQ(new_log_lines(),
              (std::vector<std::string>{"Trigger Crack", std::string("Trigger ") + name}));
  }
}

}  // namespace
