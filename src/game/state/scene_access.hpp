#pragma once

#include <string_view>

#include "platform/engine/engine.hpp"
#include "platform/math/color.hpp"
#include "platform/math/vec.hpp"

namespace game {

// Small verbs the game uses on named scene objects. Each looks the object up
// by name every time (the scene may change under it); a missing object or
// component is logged by the engine and the call does nothing.

/// Shows a sprite: white with alpha 1.
void show(platform::Engine& engine, std::string_view name);
/// Hides a sprite: white with alpha 0.
void hide(platform::Engine& engine, std::string_view name);
void set_color(platform::Engine& engine, std::string_view name, platform::Color color);
/// The alpha of the object's sprite colour.
[[nodiscard]] float alpha(platform::Engine& engine, std::string_view name);
void set_sorting_order(platform::Engine& engine, std::string_view name, int order);

/// Plays the sound on the object from its start.
void play_sound(platform::Engine& engine, std::string_view name);
/// Stops the sound on the object if it plays.
void stop_sound(platform::Engine& engine, std::string_view name);
[[nodiscard]] bool sound_playing(platform::Engine& engine, std::string_view name);
void play_particles(platform::Engine& engine, std::string_view name);
void stop_particles(platform::Engine& engine, std::string_view name);

void set_tap_enabled(platform::Engine& engine, std::string_view name, bool enabled);
void set_collider_enabled(platform::Engine& engine, std::string_view name, bool enabled);
[[nodiscard]] std::size_t child_count(platform::Engine& engine, std::string_view name);
/// The object's world position in the plane of the scene.
[[nodiscard]] platform::Vec2 position_of(platform::Engine& engine, std::string_view name);

/// Puts the guidance arrow "Arrow" at a point: hidden while it jumps, its
/// tweens stopped, its bobbing effects replaced by a fresh DownArrowEffect.
void point_arrow(platform::Engine& engine, float x, float y);

}  // namespace game
