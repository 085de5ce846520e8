/*
 * Moves scenery in three ways, each advanced once a frame. ScrollScript adds a step for the
 * frame's delta to the current position, so it can be moved by other code and carries on from
 * there. The other two compute an absolute offset from total game time and wrap it, so rounding
 * does not build up; both rely on values recorded at start-up.
 */
#include "game/effects/scroll_effects.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/math/number_text.hpp"
#include "platform/render/material.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/time/game_time.hpp"

namespace game {

namespace {
constexpr std::string_view kMainTexture = "_MainTex";
constexpr std::array<std::string_view, 2> kScrollParticles = {"collision", "partical1"};
constexpr int kScrollParticleOrder = 50;
// The texture repeats every texture width: offsets run from 0 up to 1.
constexpr double kTextureWidth = 1.0;

/// t - floor(t / length) * length: a value in [0, length) for length > 0.
double repeat(double t, double length) {
  // Flooring keeps negative input in range, which lets a negative speed scroll the other way:
  // repeat(-0.25, 1) is 0.75, where std::fmod would give -0.25.
  return t - std::floor(t / length) * length;
}
}  // namespace

void ScrollScript::read_fields(platform::FieldReader& fields) {
  speed = fields.vec2("speed", speed);
  direction = fields.vec2("direction", direction);
}

void ScrollScript::update() {
  const auto dt = static_cast<float>(engine().time().delta);
  const platform::Vec3 step{speed.x * direction.x * dt, speed.y * direction.y * dt, 0};
  object().set_position(object().position() + object().world_quat().rotate(step));
}

void Done_BGScroller::read_fields(platform::FieldReader& fields) {
  scrollSpeed = fields.number("scrollSpeed", scrollSpeed);
  tileSizeZ = fields.number("tileSizeZ", tileSizeZ);
}

void Done_BGScroller::start() {
  startPosition = object().position();
  // A length of 0 would make the wrap divide by zero, so the check comes before any scrolling.
  scrolls_ = tileSizeZ > 0;
  if (!scrolls_) {
    engine().log().info("Done_BGScroller on '" + object().name() +
                        "': tileSizeZ must be greater than 0, not scrolling");
  }
}

void Done_BGScroller::update() {
  if (!scrolls_) return;
  // With a speed of 2 and a tile of 10, time 7 gives 14, which wraps to 4: the object sits 4 units
  // left of its start.
  const double shift = repeat(engine().time().time * scrollSpeed, tileSizeZ);
  object().set_position(startPosition + platform::Vec3{-1, 0, 0} * static_cast<float>(shift));
}

void bgScrollling::read_fields(platform::FieldReader& fields) {
  speed = fields.number("speed", speed);
}

void bgScrollling::start() {
  material_name_ = object().get<platform::MeshRenderer>().material;
  // Must be read before the first update overwrites the offset, and after the name is recorded,
  // since the lookup uses that name.
  savedOffset = material().texture_offset(kMainTexture);
  for (const std::string_view name : kScrollParticles) {
    auto& particles = engine().object(name).get<platform::ParticleSystem>();
    particles.sorting_order = kScrollParticleOrder;
    particles.play();
  }
}

void bgScrollling::update() {
  const auto x = static_cast<float>(repeat(engine().time().time * speed, kTextureWidth));
  engine().log().info("X1 :" + platform::shortest_number_text(x));
  // The y offset is 0 while scrolling; disabling brings back the saved one.
  material().set_texture_offset(kMainTexture, {x, 0});
}

void bgScrollling::on_disable() {
  // A behaviour disabled before its start-up ran has nothing to put back.
  if (material_name_) material().set_texture_offset(kMainTexture, savedOffset);
}

// Dereferences the recorded name, so it may be called only once start-up has set it.
platform::Material& bgScrollling::material() const {
  return engine().run_singleton<platform::MaterialLibrary>().get(*material_name_);
}

}  // namespace game
