#include "game/effects/collision_script.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/particle_system.hpp"

namespace game {

namespace {

/// One action for an entering object: a log line, or particles to start.
struct CrackStep {
  enum class Kind { Log, Play };
  Kind kind;
  std::string_view text;  ///< the line to log, or the particle object to start
};

struct CrackRow {
  std::string_view entering;  ///< exact, case-sensitive name of the entering object
  std::vector<CrackStep> steps;
};

constexpr CrackStep log_line(std::string_view line) {
  return {CrackStep::Kind::Log, line};
}
constexpr CrackStep play(std::string_view particles) {
  return {CrackStep::Kind::Play, particles};
}

const std::vector<CrackRow>& crack_table() {
  static const std::vector<CrackRow> table = {
      {"crack1", {log_line("crack1*******"), play("crackParticle1"), play("crackParticle2")}},
      {"crack2",
       {play("crackParticle3"), log_line("crack2"), play("crackParticle4"),
        play("crackParticle5")}},
      {"crack3", {play("crackParticle6")}},
      {"crack4", {play("crackParticle7"), play("crackParticle8")}},
      {"crack5", {play("crackParticle9")}},
      {"crack6", {play("crackParticle10"), play("crackParticle11"), play("crackParticle12")}},
      {"crack7", {play("crackParticle13"), play("crackParticle14")}},
      {"crack8", {play("crackParticle15")}},
      {"crack9", {play("crackParticle16")}},
      {"crack10", {play("crackParticle17"), play("crackParticle18")}},
      {"crack11", {play("crackParticle19"), play("crackParticle20")}},
  };
  return table;
}

// Starts the object's particles unless they already play: a burst under way
// is not cut short by another entering object.
void play_unless_playing(platform::Engine& engine, std::string_view name) {
  auto& particles = engine.object(name).get<platform::ParticleSystem>();
  if (!particles.is_playing()) particles.play();
}

}  // namespace

void CollisionScript::on_trigger_enter(platform::Collider& other) {
  platform::Engine& e = engine();
  const std::string entering = other.object().name();
  e.log().info("Trigger " + object().name());
  e.log().info("Trigger " + entering);
  e.destroy(other.object());
  for (const CrackRow& row : crack_table()) {
    if (row.entering != entering) continue;
    for (const CrackStep& step : row.steps) {
      if (step.kind == CrackStep::Kind::Log) {
        e.log().info(step.text);
      } else {
        play_unless_playing(e, step.text);
      }
    }
    return;
  }
}

}  // namespace game
