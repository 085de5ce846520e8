// Each level's scene objects and the behaviours its stages attach.
#include "game/levels/level_table.hpp"

namespace game {

const SceneRows& scene_rows() {
  using G = GameManager;
  static const SceneRows rows = {{
      {"Level1", "t", 7, "P", 8, 2, "Ar", 17, "waterL", "MopDrag", "NetDrag", "VaccumeDrag",
       "ReplaceDrag", "ButtonEffect", "Arrow3", "Arrow5", &G::ObjectsCounter, &G::ObjectsCounter2},
      {"Level2", "tt", 7, "PP", 7, 2, "Ar", 13, "WaterL", "MopDrag2", "NetDrag2", "VaccumeDrag2",
       "ReplaceObjects2Drag", "ScaleBtnEffect", "Arrow3", "Arrow4", &G::Objects2Counter,
       &G::ObjectsCounter33},
      {"Level3", "tr", 6, "P", 6, 2, "Ar", 15, "WaterL", "MopDrag3", "NetDrag3", "VaccumeDrag3",
       "ReplaceObjectDrag3", "ScaleBtnEffect", "Arrow3", "Arrow4", &G::Objects3Counter,
       &G::ObjectsCounter44},
      {"Level4", "ts", 8, "P", 6, 3, "Ar", 13, "WaterL", "MopDrag4", "NetDrag4", "VaccumeDrag4",
       "ReplaceObject4", "ScaleBtnEffect", "Arrow4", "Arrow5", &G::Objects4Counter,
       &G::ObjectsCounter55},
      {"Level5", "tsh", 7, "P", 6, 3, "Ad", 12, "WaterL", "MopDrag5", "NetDrag5", "VaccumeDrag5",
       "ReplaceObjects5", "ButtonEffect", "Arrow4", "Arrow5", &G::Objects5Counter,
       &G::ObjectsCounter66},
      {"Level6", "trsh", 8, "P", 6, 3, "Ad", 11, "WaterL", "MopDrag5", "NetDrag5", "VaccumeDrag5",
       "ReplaceObject6", "ButtonEffect", "Arrow4", "Arrow5", &G::Objects6Counter,
       &G::ObjectsCounter77},
      {"Level7", "bin", 8, "P", 6, 3, "Ad", 13, "WaterL", "MopDrag5", "NetDrag5", "VaccumeDrag5",
       "ReplaceObject7", "ButtonEffect", "Arrow4", "Arrow5", &G::Objects7Counter,
       &G::ObjectsCounter88},
      {"Level8", "b", 8, "P", 6, 3, "Ad", 19, "WaterL", "MopDrag5", "NetDrag5", "VaccumeDrag5",
       "ReplaceObject8", "ButtonEffect", "Arrow4", "Arrow5", &G::Objects8Counter,
       &G::ObjectsCounter99},
      {"Level9", "bs", 8, "P", 6, 3, "Ad", 13, "WaterL", "MopDrag5", "NetDrag5", "VaccumeDrag5",
       "ReplaceObject9", "ButtonEffect", "Arrow4", "Arrow5", &G::Objects9Counter,
       &G::ObjectsCounter10},
      {"Level10", "du", 8, "P", 6, 3, "Ad", 11, "WaterL", "MopDrag5", "NetDrag5", "VaccumeDrag5",
       "ReplaceObject10", "ButtonEffect", "Arrow4", "Arrow5", &G::Objects10Counter,
       &G::ObjectsCounter11},
  }};
  return rows;
}

}  // namespace game
