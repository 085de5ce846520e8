#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/math/color.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// A burst or stream of small sprites (sparkles, splashes). The engine steps
/// the simulation every frame; the front end draws `particles()`.
class ParticleSystem final : public Component {
 public:
  struct Particle {
    Vec3 position;  ///< world units
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;
    float spin = 0;
    float rotation = 0;
    std::uint32_t picture = 0;  ///< which of `images` it shows, where the system has several
  };

  [[nodiscard]] std::string_view type_name() const override { return "particles"; }

  /// Starts emitting from the beginning (a burst, then `rate` per second for
  /// `duration` seconds, or without end when looping).
  void play();
  /// Stops emitting; particles in flight fade out on their own.
  void stop();
  /// True while emitting or while particles are still alive.
  [[nodiscard]] bool is_playing() const;
  [[nodiscard]] bool is_emitting() const { return emitting_; }
  /// Advances the simulation (engine frame phase).
  void simulate(float dt);
  [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
  /// The picture a particle shows.
  [[nodiscard]] const std::string& image_of(const Particle& p) const {
    return p.picture < images.size() ? images[p.picture] : image;
  }

  std::string image = "sprites/sparkle.svg";
  /// Where not empty, each particle shows one of these, drawn at random as
  /// it is emitted (confetti of several shapes), instead of `image`.
  std::vector<std::string> images;
  int burst = 12;         ///< particles emitted at play
  float rate = 0;         ///< particles per second while emitting
  float duration = 0.5f;  ///< seconds of emission
  bool looping = false;
  float lifetime = 0.8f;       ///< seconds a particle lives
  float speed = 2.5f;          ///< initial speed, world units per second
  float spread_degrees = 360;  ///< cone width around `direction_degrees`
  float direction_degrees = 90;
  float gravity = -4;  ///< world units per second squared along y
  float size = 0.25f;  ///< world units: the largest particle; each is 60-100 % of it
  Color color{};
  int sorting_order = 300;
  bool play_on_awake = false;
  std::uint32_t seed = 7;

 protected:
  void on_attach() override;
  void on_detach() override;

 private:
  void emit(int count);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float emitted_for_ = 0;
  float emit_carry_ = 0;
  std::minstd_rand random_{7};
};

/// Every particle system on the scene tree, stepped once per frame in the
/// engine's tween phase. Systems add and remove themselves as they attach and
/// detach; one removed while the frame steps the list is skipped safely.
class ParticleSimulation {
 public:
  void add(ParticleSystem& system) { systems_.push_back(&system); }
  void remove(ParticleSystem& system) { std::erase(systems_, &system); }
  void simulate(float dt) {
    // Indexing, not iterators: a system's step may attach another.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->simulate(dt);
  }

 private:
  std::vector<ParticleSystem*> systems_;
};

}  // namespace platform
