/*
 * Spawns, moves and expires a system's particles. Attaching seeds the generator, registers with
 * the particle service and may start play; each simulate() then advances the live particles, drops
 * the expired and emits new ones, which first move on the next step. Stopping ends emission only,
 * and the particles already out live on.
 */
#include "platform/render/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/object.hpp"
#include "platform/core/services.hpp"

namespace platform {

void ParticleSystem::play() {
  emitting_ = true;
  emitted_for_ = 0;
  emit_carry_ = 0;
  emit(burst);
}

void ParticleSystem::stop() {
  emitting_ = false;
}

bool ParticleSystem::is_playing() const {
  return emitting_ || !particles_.empty();
}

void ParticleSystem::emit(int count) {
  if (object().is_stand_in()) return;
  const Vec3 origin = object().position();
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
  for (int i = 0; i < count; ++i) {
    // The spread is centred on the direction: 90 with a spread of 30 gives 75 to 105 degrees.
    const float angle =
        (direction_degrees + (unit(random_) - 0.5f) * spread_degrees) * kDegreesToRadians;
    const float v = speed * (0.5f + 0.5f * unit(random_));
    Particle p;
    p.position = origin;
    p.velocity = {std::cos(angle) * v, std::sin(angle) * v, 0};
    p.lifetime = lifetime * (0.7f + 0.3f * unit(random_));
    // Between 60% and 100% of size, so size bounds the largest particle.
    p.size = size * (0.6f + 0.4f * unit(random_));
    p.spin = (unit(random_) - 0.5f) * 360.0f;
    if (images.size() > 1) {
      p.picture = std::uniform_int_distribution<std::uint32_t>(
          0, static_cast<std::uint32_t>(images.size() - 1))(random_);
    }
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float dt) {
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  emitted_for_ += dt;
  emit_carry_ += rate * dt;
  const int whole = static_cast<int>(emit_carry_);
  // The fraction carries over: at rate 10 and dt 0.25, 2.5 emits 2 and keeps 0.5, and the next
  // step emits 3.
  emit_carry_ -= static_cast<float>(whole);
  emit(whole);
  if (!looping && emitted_for_ >= duration) emitting_ = false;
}

void ParticleSystem::on_attach() {
  // Seeded before play(), whose burst already draws from random_; the object's id varies the
  // sequence between objects sharing a seed.
  random_.seed(seed + static_cast<std::uint32_t>(object().id()));
  services().particles.add(*this);
  if (play_on_awake) play();
}

void ParticleSystem::on_detach() {
  services().particles.remove(*this);
}

}  // namespace platform
