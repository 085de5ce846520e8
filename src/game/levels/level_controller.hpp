#pragma once

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/time/routine.hpp"

namespace platform {
class GameObject;
class TextMesh;
}  // namespace platform

namespace game {

struct LevelData;

/// The controller of one level scene: start-up, the stage sequence, the
/// per-frame progress monitor, the clock, score and hint, and the level's
/// end. The ten levels share this design; each `LevelN` class selects its
/// row of the level tables and adds only what that level does differently.
class LevelController : public platform::Behaviour {
 public:
  explicit LevelController(int level);

  [[nodiscard]] int level() const { return level_; }
  [[nodiscard]] const LevelData& data() const;

  void read_fields(platform::FieldReader& fields) override;
  void start() override;
  /// The progress monitor.
  void update() override;
  [[nodiscard]] const platform::OperationTable& operations() const override;

  // --- called directly by the tools ----------------------------------------
  /// A piece of trash landed in the bin (the body of T1Move ... T10Move).
  void land_trash(platform::GameObject& trash);
  void ReplacObject();
  void PipeCome();
  void NextCome();
  /// Puts the guidance arrow at a point and makes it bob there.
  void downArrow(float pX, float pY);

  // --- stage operations, also callable by name -----------------------------
  void AddDragTrash();
  void MopTrue();
  void clickMop();
  void AddDragMop();
  void NetTrue();
  void clickNet();
  void AddDragNet();
  void PumpTrue();
  void clickPump();
  void PumpFalse();
  void VaccumeTrue();
  void clickVaccume();
  void AddDragVaccume();
  void PipeTrue();
  void clickPipe();
  void StopWater();
  void PipeOut();
  // Clock, score and hint.
  void SecondsStart();
  platform::Routine SecondPlus();
  void clickHint();
  void BackToScene();
  // Level end.
  void ReloadScene();
  void clickF();
  void RePlayScene();
  void clickNext();
  void clickHome();
  void clickReply();
  void clickRate();

  // Fields, named as the scenes and tests know them.
  bool check = false;
  bool check2 = false;
  bool check3 = false;
  bool check4 = false;
  bool p1 = false;
  bool p2 = false;
  bool W1 = false;
  bool W2 = false;
  bool W3 = false;
  platform::TextMesh* minute = nullptr;
  platform::TextMesh* second = nullptr;
  platform::TextMesh* score = nullptr;
  int m = 0;
  int s = 0;
  int sc = 0;
  bool mb = false;

 private:
  int level_;
};

}  // namespace game
