/*
 * Ties each of the ten level classes to its number and its trash landing operation. The
 * constructor passes the number to LevelController, and the operation hands the landed piece to
 * land_trash, which does the same work for all levels. Only the operation names differ, T1Move to
 * T10Move, so they must stay in step with their callers.
 */
#include "game/levels/levels.hpp"

namespace game {

Level1::Level1() : LevelController(1) {}
void Level1::T1Move(platform::GameObject& trash) {
  land_trash(trash);
}

Level2::Level2() : LevelController(2) {}
void Level2::T2Move(platform::GameObject& trash) {
  land_trash(trash);
}

Level3::Level3() : LevelController(3) {}
void Level3::T3Move(platform::GameObject& trash) {
  land_trash(trash);
}

Level4::Level4() : LevelController(4) {}
void Level4::T4Move(platform::GameObject& trash) {
  land_trash(trash);
}

Level5::Level5() : LevelController(5) {}
void Level5::T5Move(platform::GameObject& trash) {
  land_trash(trash);
}

Level6::Level6() : LevelController(6) {}
void Level6::T6Move(platform::GameObject& trash) {
  land_trash(trash);
}

Level7::Level7() : LevelController(7) {}
void Level7::T7Move(platform::GameObject& trash) {
  land_trash(trash);
}

Level8::Level8() : LevelController(8) {}
void Level8::T8Move(platform::GameObject& trash) {
  land_trash(trash);
}

Level9::Level9() : LevelController(9) {}
void Level9::T9Move(platform::GameObject& trash) {
  land_trash(trash);
}

Level10::Level10() : LevelController(10) {}
void Level10::T10Move(platform::GameObject& trash) {
  land_trash(trash);
}

}  // namespace game
