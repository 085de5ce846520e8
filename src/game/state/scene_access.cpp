/*
 * Short forms for acting on a scene object by name: each call finds the object, takes the
 * component it needs and does one thing with it. No reference is kept between calls, so nothing
 * here outlasts a scene change.
 */
#include "game/state/scene_access.hpp"

#include "game/effects/attention_effects.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/buttons.hpp"

namespace game {

using platform::Engine;

void set_color(Engine& engine, std::string_view name, platform::Color color) {
  engine.object(name).get<platform::Sprite>().color = color;
}

// Showing and hiding change only the sprite's colour; the object stays active and its collider is
// untouched. Both overwrite any tint with white.
void show(Engine& engine, std::string_view name) {
  set_color(engine, name, platform::Color::white(1));
}

void hide(Engine& engine, std::string_view name) {
  set_color(engine, name, platform::Color::white(0));
}

// Drops z, so the result cannot restore an object's depth.
platform::Vec2 position_of(Engine& engine, std::string_view name) {
  const platform::Vec3 p = engine.object(name).position();
  return {p.x, p.y};
}

float alpha(Engine& engine, std::string_view name) {
  return engine.object(name).get<platform::Sprite>().color.a;
}

void set_sorting_order(Engine& engine, std::string_view name, int order) {
  engine.object(name).get<platform::Sprite>().sorting_order = order;
}

void play_sound(Engine& engine, std::string_view name) {
  engine.object(name).get<platform::AudioSource>().play();
}

void stop_sound(Engine& engine, std::string_view name) {
  engine.object(name).get<platform::AudioSource>().stop();
}

bool sound_playing(Engine& engine, std::string_view name) {
  return engine.object(name).get<platform::AudioSource>().is_playing();
}

void play_particles(Engine& engine, std::string_view name) {
  engine.object(name).get<platform::ParticleSystem>().play();
}

void stop_particles(Engine& engine, std::string_view name) {
  engine.object(name).get<platform::ParticleSystem>().stop();
}

void set_tap_enabled(Engine& engine, std::string_view name, bool enabled) {
  engine.object(name).get<platform::TapButton>().set_enabled(enabled);
}

void set_collider_enabled(Engine& engine, std::string_view name, bool enabled) {
  engine.object(name).get<platform::Collider>().set_enabled(enabled);
}

std::size_t child_count(Engine& engine, std::string_view name) {
  return engine.object(name).child_count();
}

// Moves the one shared arrow and starts its effect afresh. It is hidden first, so the jump to the
// new place is not seen.
void point_arrow(Engine& engine, float x, float y) {
  platform::GameObject& arrow = engine.object("Arrow");
  hide(engine, "Arrow");
  // Tweens still running would keep moving the arrow after it is placed.
  engine.tweens().stop_all(arrow);
  // Old effects are removed so that repeated calls do not pile them up; on a plain arrow both
  // searches find nothing.
  if (auto* down = arrow.find<DownArrowEffect>()) arrow.remove(*down);
  if (auto* left = arrow.find<LeftArrowEffect>()) arrow.remove(*left);
  arrow.set_position({x, y, 0});
  // Added after the move, so the effect begins with the arrow at its new place.
  arrow.add<DownArrowEffect>();
  show(engine, "Arrow");
}

}  // namespace game
