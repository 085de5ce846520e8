// Each level's scene objects and the behaviours its stages attach. The
// controller's name comes from the level classes and the number of
// replaceable objects from the placement schedule (level_table.cpp).
#include "game/levels/level_table.hpp"

namespace game {

const SceneRows& scene_rows() {
  using G = GameManager;
  // trash prefix and count, leaf prefix and count, water spots, replacement
  // prefix, pool water, the bin's own children, the stages' behaviours (mop,
  // net, vacuum, replacement, leaves), the net and vacuum arrows, the
  // replacement counters (released, put back)
  static const SceneRows rows = {{
      {"t", 7, "P", 8, 2, "Ar", "waterL", 1, "MopDrag", "NetDrag", "VaccumeDrag", "ReplaceDrag",
       "ButtonEffect", "Arrow3", "Arrow5", &G::ObjectsCounter, &G::ObjectsCounter2},
      {"tt", 7, "PP", 7, 2, "Ar", "WaterL", 1, "MopDrag2", "NetDrag2", "VaccumeDrag2",
       "ReplaceObjects2Drag", "ScaleBtnEffect", "Arrow3", "Arrow4", &G::Objects2Counter,
       &G::ObjectsCounter33},
      {"tr", 6, "P", 6, 2, "Ar", "WaterL", 1, "MopDrag3", "NetDrag3", "VaccumeDrag3",
       "ReplaceObjectDrag3", "ScaleBtnEffect", "Arrow3", "Arrow4", &G::Objects3Counter,
       &G::ObjectsCounter44},
      {"ts", 8, "P", 6, 3, "Ar", "WaterL", 2, "MopDrag4", "NetDrag4", "VaccumeDrag4",
       "ReplaceObject4", "ScaleBtnEffect", "Arrow4", "Arrow5", &G::Objects4Counter,
       &G::ObjectsCounter55},
      {"tsh", 7, "P", 6, 3, "Ad", "WaterL", 1, "MopDrag5", "NetDrag5", "VaccumeDrag5",
       "ReplaceObjects5", "ButtonEffect", "Arrow4", "Arrow5", &G::Objects5Counter,
       &G::ObjectsCounter66},
      {"trsh", 8, "P", 6, 3, "Ad", "WaterL", 1, "MopDrag5", "NetDrag5", "VaccumeDrag5",
       "ReplaceObject6", "ButtonEffect", "Arrow4", "Arrow5", &G::Objects6Counter,
       &G::ObjectsCounter77},
      {"bin", 8, "P", 6, 3, "Ad", "WaterL", 1, "MopDrag5", "NetDrag5", "VaccumeDrag5",
       "ReplaceObject7", "ButtonEffect", "Arrow4", "Arrow5", &G::Objects7Counter,
       &G::ObjectsCounter88},
      {"b", 8, "P", 6, 3, "Ad", "WaterL", 1, "MopDrag5", "NetDrag5", "VaccumeDrag5",
       "ReplaceObject8", "ButtonEffect", "Arrow4", "Arrow5", &G::Objects8Counter,
       &G::ObjectsCounter99},
      {"bs", 8, "P", 6, 3, "Ad", "WaterL", 1, "MopDrag5", "NetDrag5", "VaccumeDrag5",
       "ReplaceObject9", "ButtonEffect", "Arrow4", "Arrow5", &G::Objects9Counter,
       &G::ObjectsCounter10},
      {"du", 8, "P", 6, 3, "Ad", "WaterL", 1, "MopDrag5", "NetDrag5", "VaccumeDrag5",
       "ReplaceObject10", "ButtonEffect", "Arrow4", "Arrow5", &G::Objects10Counter,
       &G::ObjectsCounter11},
  }};
  return rows;
}

}  // namespace game
