#pragma once

// What a level file (level_NN.cpp) needs: the shape of a level's values, the
// counters they point at, its classes, and the shorthand of the placement
// schedule.

#include "game/level_data/level_data.hpp"
#include "game/level_data/level_list.hpp"
#include "game/levels/level_classes.hpp"
#include "game/levels/levels.hpp"
#include "game/state/game_manager.hpp"
#include "game/tools/object_replacement.hpp"
#include "platform/tween/ease.hpp"

namespace game {

/// A placement playing "task<j>" and "Particle<j>".
constexpr PlacementCue cue(int j) {
  return {.sound = j, .particles = j, .with_particle33 = false};
}
/// A placement mixing two digits: "task<sound>" and "Particle<particles>".
constexpr PlacementCue cue(int sound, int particles) {
  return {.sound = sound, .particles = particles, .with_particle33 = false};
}
/// A placement playing "task<j>", "Particle<j>" and "Particle33".
constexpr PlacementCue cue33(int j) {
  return {.sound = j, .particles = j, .with_particle33 = true};
}

}  // namespace game
