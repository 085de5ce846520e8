#include "game/tools/replacement_levels.hpp"

#include <algorithm>

namespace game {

namespace {

// Schedule shorthand: the sound and particle system of the same digit, and
// that digit with "Particle33" too.
constexpr PlacementCue cue(int j) {
  return {j, j, false};
}
constexpr PlacementCue cue33(int j) {
  return {j, j, true};
}

using GM = GameManager;
using After = AfterLastPlacement;

const std::array<ReplacementLevel, kReplacementLevelCount> kLevels{{
    {1,
     "Ar",
     &GM::ObjectsCounter,
     &GM::ObjectsCounter2,
     {cue(1), cue(2), cue33(3), cue(4), cue(5), cue(1), cue(2), cue33(3), cue(4), cue(5), cue(1),
      cue(2), cue33(3), cue(4), cue(5), cue(1), cue(2)},
     After::PipeCome,
     true},
    {2,
     "Ar",
     &GM::Objects2Counter,
     &GM::ObjectsCounter33,
     {cue(1),
      cue(2),
      cue33(3),
      cue(4),
      cue(5),
      cue(1),
      cue(2),
      cue33(3),
      cue(2),
      cue(1),
      cue(2),
      cue(4),
      {4, 5, false}},
     After::NextCome,
     false},
    {3,
     "Ar",
     &GM::Objects3Counter,
     &GM::ObjectsCounter44,
     {cue(1), cue(2), cue(4), cue(5), cue(1), cue(2), cue(4), cue33(3), cue33(3), cue(4), cue(5),
      cue(1), cue(2), cue33(3), cue33(3)},
     After::NextCome,
     false},
    {4,
     "Ar",
     &GM::Objects4Counter,
     &GM::ObjectsCounter55,
     {cue(1),
      cue33(3),
      cue(2),
      cue(5),
      cue(1),
      cue(2),
      cue(1),
      cue33(3),
      cue(1),
      cue(2),
      cue(4),
      cue(5),
      {5, 2, false}},
     After::NextCome,
     false},
    {5,
     "Ad",
     &GM::Objects5Counter,
     &GM::ObjectsCounter66,
     {cue(1), cue(2), cue33(3), cue(2), cue(4), cue(5), cue(1), cue(2), cue33(3), cue(4), cue(5),
      cue(2)},
     After::NextCome,
     false},
    {6,
     "Ad",
     &GM::Objects6Counter,
     &GM::ObjectsCounter77,
     {cue(1), cue(2), cue(3), cue(4), cue(5), cue(1), cue(2), cue(3), cue(4), cue(5), cue(1)},
     After::NextCome,
     false},
    {7,
     "Ad",
     &GM::Objects7Counter,
     &GM::ObjectsCounter88,
     {cue(1), cue(2), cue33(3), cue(4), cue(5), cue(1), cue(2), cue33(3), cue(1), cue(2), cue33(3),
      cue33(3), cue33(3)},
     After::NextCome,
     false},
    {8,
     "Ad",
     &GM::Objects8Counter,
     &GM::ObjectsCounter99,
     {cue(1), cue(2), cue33(3), cue(4), cue(5), cue(1), cue(2), cue(4), cue(5), cue33(3), cue(2),
      cue(1), cue(5), cue(3), cue(1), cue(2), cue(4), cue(5), cue(5)},
     After::NextCome,
     false},
    {9,
     "Ad",
     &GM::Objects9Counter,
     &GM::ObjectsCounter10,
     {cue(1), cue(2), cue(3), cue(4), cue(5), cue(1), cue(2), cue(1), cue33(3), cue(5), cue(4),
      cue(5), cue(4)},
     After::NextCome,
     false},
    {10,
     "Ad",
     &GM::Objects10Counter,
     &GM::ObjectsCounter11,
     {cue(1), cue(2), cue33(3), cue(2), cue(1), cue(2), cue(4), cue(5), cue(2), cue(1), cue33(3)},
     After::Nothing,
     false},
}};

}  // namespace

const std::array<ReplacementLevel, kReplacementLevelCount>& replacement_levels() {
  return kLevels;
}

const ReplacementLevel& replacement_level(int level) {
  const auto index = static_cast<std::size_t>(std::clamp(level, 1, 10) - 1);
  return kLevels[index];
}

}  // namespace game
