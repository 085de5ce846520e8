#pragma once

#include <optional>
#include <span>

#include "game/autoplay/gesture.hpp"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

// The built-in player's moves, one per concern. Each looks at the scene (its
// active objects, parents before children, listed once per look) and returns
// the gesture it would make now, or none when there is nothing of its kind to do.

using SceneObjects = std::span<platform::GameObject* const>;

/// Taps the first enabled stage button, pump, pipe or "Next".
[[nodiscard]] std::optional<Gesture> plan_tap(platform::Engine& engine, SceneObjects objects);
/// Carries one released piece of trash into its level's bin.
[[nodiscard]] std::optional<Gesture> plan_trash(platform::Engine& engine, SceneObjects objects);
/// Scrubs the wet spots with the mop, or the mud with the vacuum.
[[nodiscard]] std::optional<Gesture> plan_scrub(platform::Engine& engine, SceneObjects objects);
/// Sweeps the net's head over every floating leaf.
[[nodiscard]] std::optional<Gesture> plan_net(platform::Engine& engine, SceneObjects objects);
/// Carries the released displaced object onto its place marker.
[[nodiscard]] std::optional<Gesture> plan_replacement(platform::Engine& engine,
                                                      SceneObjects objects);

}  // namespace game
