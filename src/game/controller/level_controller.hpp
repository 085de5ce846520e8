#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/controller/stage.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/math/vec.hpp"
#include "platform/tween/tweens.hpp"

namespace platform {
class GameObject;
class TextMesh;
}  // namespace platform

namespace game {

struct AddedStage;
struct Cheer;
struct CleaningTool;
struct GameManager;
struct LevelData;
struct Move;
struct NextStage;

/// The controller of one level scene: start-up, the stage sequence, the
/// per-frame progress monitor, the clock, score and hint, and the level's
/// end. The ten levels share this design; each `LevelN` class selects its
/// row of the level tables and adds only what that level does differently.
class LevelController : public platform::Behaviour {
 public:
  explicit LevelController(int level);

  [[nodiscard]] int level() const { return level_; }
  [[nodiscard]] const LevelData& data() const;
  /// The stage being played: the last one opened.
  [[nodiscard]] Stage stage() const { return stage_; }
  /// The stage of a cleaning tool beyond the seven being played, or none.
  [[nodiscard]] const AddedStage* added_stage() const { return added_; }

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
  void PumpCome();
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
  // The stage of a cleaning tool beyond the seven, by the tool's row: its
  // button is enabled (<tool>True), tapping it brings the tool in
  // (click<tool>), and once the tool is there it can be dragged (AddDrag<tool>).
  void open_added_stage(const CleaningTool& tool);
  void click_added_tool(const CleaningTool& tool);
  void add_drag_added_tool(const CleaningTool& tool);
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
  platform::Ref<platform::TextMesh> minute;
  platform::Ref<platform::TextMesh> second;
  platform::Ref<platform::TextMesh> score;
  int m = 0;
  int s = 0;
  int sc = 0;
  bool mb = false;

 private:
  // The scene's names of the clock and score text fields.
  static constexpr std::string_view kMinuteField = "minute";
  static constexpr std::string_view kSecondField = "second";
  static constexpr std::string_view kScoreField = "score";

  GameManager& state();
  /// Adds points to the score and shows them rising from where they were won.
  void add_score(int points, platform::Vec2 where);
  /// Starts a move tween of a named object; `then` (if any) comes back here.
  platform::TweenId move_to(std::string_view object, const Move& move, std::string_view then = {});
  /// Sends an object whose stage is over to where the table says, then on out
  /// of the view (LeaveView).
  void send_away(std::string_view object, const Move& move, std::string_view then = {});
  void attach(std::string_view object, std::string_view behaviour);
  void play(const Cheer& cheer);
  /// Enters one of the seven stages.
  void enter(Stage stage);
  /// Enables a stage button, rocking to be noticed.
  void offer_stage_button(std::string_view button);
  /// The tapped stage button goes quiet and its tool comes in; `then` is sent
  /// when the tool has arrived.
  void bring_in(std::string_view button, std::string_view tool, platform::Vec2 entry,
                std::string_view then);
  /// A tool whose stage is over leaves: it and its head take no more contact,
  /// its drag behaviour goes and its sound (if any) stops.
  void put_away(std::string_view tool, std::string_view head, std::string_view drag,
                const Move& exit, const NextStage& next, std::string_view sound = {});
  /// The level's visit of a tool with a stage of its own; logged when the
  /// level has none.
  const AddedStage* visit_of(const CleaningTool& tool);
  /// Opens the next stage the way the row says (the tween case is handled
  /// where the tool's exit tween starts).
  void hand_over(const NextStage& next);
  void show_clock();
  /// Shows on the clock face how the grown-ups set the clock to run.
  void show_clock_pace();
  /// Shows the hint card's picture of the stage being played, hides the others.
  void show_stage_hint();
  /// Writes `value` into the text of a clock or score field while that text
  /// is there; a text that has gone is logged once and skipped.
  void show_number(const platform::Ref<platform::TextMesh>& text, std::string_view field,
                   int value);

  // The monitor's steps, in the order it runs them each frame.
  void trash_test();
  void mop_test();
  void net_test();
  void vacuum_test();
  void added_stage_tests();
  void time_out_test();
  void show_score();
  void award_water_spots();
  void completion_test();
  void show_seconds();

  int level_;
  const LevelData* data_;
  Stage stage_ = Stage::Trash;
  const AddedStage* added_ = nullptr;
  /// Whether each of the level's added stages has ended, in their order.
  std::vector<bool> added_done_;
  /// Game seconds per clock step, as the grown-ups set it when the clock started.
  double clock_step_ = 1;
};

}  // namespace game
