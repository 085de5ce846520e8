#pragma once

#include "game/controller/level_controller.hpp"

namespace platform {
class GameObject;
}

namespace game {

// The ten level controllers. Each selects its row of the level tables; the
// shared design lives in LevelController. Each declares the trash landing
// operation that the trash behaviour calls for its level.

class Level1 : public LevelController {
 public:
  Level1();
  void T1Move(platform::GameObject& trash);
};

class Level2 : public LevelController {
 public:
  Level2();
  void T2Move(platform::GameObject& trash);
};

class Level3 : public LevelController {
 public:
  Level3();
  void T3Move(platform::GameObject& trash);
};

class Level4 : public LevelController {
 public:
  Level4();
  void T4Move(platform::GameObject& trash);
};

class Level5 : public LevelController {
 public:
  Level5();
  void T5Move(platform::GameObject& trash);
};

class Level6 : public LevelController {
 public:
  Level6();
  void T6Move(platform::GameObject& trash);
};

class Level7 : public LevelController {
 public:
  Level7();
  void T7Move(platform::GameObject& trash);
};

class Level8 : public LevelController {
 public:
  Level8();
  void T8Move(platform::GameObject& trash);
};

class Level9 : public LevelController {
 public:
  Level9();
  void T9Move(platform::GameObject& trash);
};

class Level10 : public LevelController {
 public:
  Level10();
  void T10Move(platform::GameObject& trash);
};

}  // namespace game
