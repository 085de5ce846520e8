// What each level's replacement stage plays as the objects go back, and
// what its last placement asks of the controller.
#include "game/levels/level_table.hpp"

namespace game {

namespace {

// Schedule shorthand: the sound and particle system of the same digit, and
// that digit with "Particle33" too; a few placements mix two digits.
constexpr PlacementCue cue(int sound, int particles) {
  return {sound, particles, false};
}
constexpr PlacementCue cue(int j) {
  return cue(j, j);
}
constexpr PlacementCue cue33(int j) {
  return {j, j, true};
}

using After = AfterLastPlacement;

}  // namespace

const PlacementRows& placement_rows() {
  static const PlacementRows rows = {{
      // Level 1
      {{cue(1), cue(2), cue33(3), cue(4), cue(5), cue(1), cue(2), cue33(3), cue(4), cue(5), cue(1),
        cue(2), cue33(3), cue(4), cue(5), cue(1), cue(2)},
       After::PipeCome},
      // Level 2
      {{cue(1), cue(2), cue33(3), cue(4), cue(5), cue(1), cue(2), cue33(3), cue(2), cue(1), cue(2),
        cue(4), cue(4, 5)},
       After::NextCome},
      // Level 3
      {{cue(1), cue(2), cue(4), cue(5), cue(1), cue(2), cue(4), cue33(3), cue33(3), cue(4), cue(5),
        cue(1), cue(2), cue33(3), cue33(3)},
       After::NextCome},
      // Level 4
      {{cue(1), cue33(3), cue(2), cue(5), cue(1), cue(2), cue(1), cue33(3), cue(1), cue(2), cue(4),
        cue(5), cue(5, 2)},
       After::NextCome},
      // Level 5
      {{cue(1), cue(2), cue33(3), cue(2), cue(4), cue(5), cue(1), cue(2), cue33(3), cue(4), cue(5),
        cue(2)},
       After::NextCome},
      // Level 6
      {{cue(1), cue(2), cue(3), cue(4), cue(5), cue(1), cue(2), cue(3), cue(4), cue(5), cue(1)},
       After::NextCome},
      // Level 7
      {{cue(1), cue(2), cue33(3), cue(4), cue(5), cue(1), cue(2), cue33(3), cue(1), cue(2),
        cue33(3), cue33(3), cue33(3)},
       After::NextCome},
      // Level 8
      {{cue(1), cue(2), cue33(3), cue(4), cue(5), cue(1), cue(2), cue(4), cue(5), cue33(3), cue(2),
        cue(1), cue(5), cue(3), cue(1), cue(2), cue(4), cue(5), cue(5)},
       After::NextCome},
      // Level 9
      {{cue(1), cue(2), cue(3), cue(4), cue(5), cue(1), cue(2), cue(1), cue33(3), cue(5), cue(4),
        cue(5), cue(4)},
       After::NextCome},
      // Level 10
      {{cue(1), cue(2), cue33(3), cue(2), cue(1), cue(2), cue(4), cue(5), cue(2), cue(1), cue33(3)},
       After::Nothing},
  }};
  return rows;
}

}  // namespace game
