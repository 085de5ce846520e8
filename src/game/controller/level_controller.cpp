// The level controller's start-up, its table of operations callable by name,
// and the small helpers its stages share.
#include "game/controller/level_controller.hpp"

#include "game/controller/level_names.hpp"
#include "game/effects/leave_view.hpp"
#include "game/level_data/level_table.hpp"
#include "game/level_data/tool_list.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/scene_access.hpp"
#include "game/state/scoring.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

namespace {
// The clock starts at 2 minutes and a full 60 seconds.
constexpr int kStartMinutes = 2;
// A full 60 rather than 59 lets the first clock step show 59. Reaching 0 takes 60 steps and
// borrowing the next minute takes one more.
constexpr int kStartSeconds = 60;
constexpr double kClockStartDelay = 0.01;
constexpr float kBinEntrySeconds = 0.7f;
}  // namespace

// Keeps a pointer into the level tables rather than a copy, so the row must outlive the
// controller.
LevelController::LevelController(int level) : level_(level), data_(&level_data(level)) {}

const LevelData& LevelController::data() const {
  return *data_;
}

// Has to run before start(), which writes the first clock and score values through these
// references.
void LevelController::read_fields(platform::FieldReader& fields) {
  minute = fields.text_mesh(kMinuteField);
  second = fields.text_mesh(kSecondField);
  score = fields.text_mesh(kScoreField);
}

// The names here are what invoke(), tween messages and the level tables use to reach a method, so
// renaming an entry without its callers breaks the link between two stages.
const platform::OperationTable& LevelController::operations() const {
  using L = LevelController;
  // Built on the first call and then shared by all level controllers. Nothing specific to one
  // level may go in: `this` serves just to reach the base class's table, and the handlers receive
  // their behaviour as an argument.
  static const platform::OperationTable table = [this] {
    platform::OperationTable made = platform::OperationTable(Behaviour::operations())
                                        .add("AddDragTrash", &L::AddDragTrash)
                                        .add("MopTrue", &L::MopTrue)
                                        .add("clickMop", &L::clickMop)
                                        .add("AddDragMop", &L::AddDragMop)
                                        .add("NetTrue", &L::NetTrue)
                                        .add("clickNet", &L::clickNet)
                                        .add("AddDragNet", &L::AddDragNet)
                                        .add("PumpCome", &L::PumpCome)
                                        .add("PumpTrue", &L::PumpTrue)
                                        .add("clickPump", &L::clickPump)
                                        .add("PumpFalse", &L::PumpFalse)
                                        .add("VaccumeTrue", &L::VaccumeTrue)
                                        .add("clickVaccume", &L::clickVaccume)
                                        .add("AddDragVaccume", &L::AddDragVaccume)
                                        .add("ReplacObject", &L::ReplacObject)
                                        .add("PipeCome", &L::PipeCome)
                                        .add("PipeTrue", &L::PipeTrue)
                                        .add("clickPipe", &L::clickPipe)
                                        .add("StopWater", &L::StopWater)
                                        .add("PipeOut", &L::PipeOut)
                                        .add("SecondsStart", &L::SecondsStart)
                                        .add("clickHint", &L::clickHint)
                                        .add("BackToScene", &L::BackToScene)
                                        .add("ReloadScene", &L::ReloadScene)
                                        .add("clickF", &L::clickF)
                                        .add("RePlayScene", &L::RePlayScene)
                                        .add("NextCome", &L::NextCome)
                                        .add("clickNext", &L::clickNext)
                                        .add("clickHome", &L::clickHome)
                                        .add("clickReply", &L::clickReply)
                                        .add("clickRate", &L::clickRate);
    // Each added tool gets three operations, named from its row. The handlers hold a reference to
    // that row, so kCleaningTools must live as long as the static table.
    for (const CleaningTool& tool : kCleaningTools) {
      made.add(opening_of(tool),
               [&tool](platform::Behaviour& b) { static_cast<L&>(b).open_added_stage(tool); })
          .add(click_of(tool),
               [&tool](platform::Behaviour& b) { static_cast<L&>(b).click_added_tool(tool); })
          .add(arrival_of(tool),
               [&tool](platform::Behaviour& b) { static_cast<L&>(b).add_drag_added_tool(tool); });
    }
    return made;
  }();
  return table;
}

// Puts the level into its opening state: counters and flags first, then locks on whatever belongs
// to later stages, and last the basket's entry, whose end starts the trash stage's dragging.
void LevelController::start() {
  platform::Engine& e = engine();
  const LevelScene& scene = data_->scene;
  const StartUp& start_up = data_->start_up;

  m = kStartMinutes;
  s = kStartSeconds;
  sc = 0;
  mb = true;
  enter(Stage::Trash);
  // One flag per table row, including rows skipped below for an unknown tool, so flags and
  // added_stages keep the same indices.
  added_done_.assign(data_->added_stages.size(), false);
  check = check2 = check3 = check4 = false;
  p1 = p2 = false;
  W1 = W2 = W3 = false;
  show_clock();
  show_number(score, kScoreField, sc);
  // Missing texts are logged but don't stop the level; show_number skips them from then on.
  if (minute.empty() || second.empty() || score.empty()) {
    e.log().error(std::string(scene.controller) +
                  ": the clock and score texts (minute, second, score) are not all set");
  }
  // The clock starts through the operation table a moment later, not within start(). SecondsStart
  // may then decide not to run it at all, when the chosen pace has no limit.
  invoke("SecondsStart", kClockStartDelay);

  GameManager& shared = state();
  shared.ScoreCounter = 0;
  // `released` and `returned` are pointers to members: the level's row names which GameManager
  // counters it uses, and those are cleared here.
  shared.*scene.released = 0;
  shared.*scene.returned = 0;

  for (const std::string_view button : start_up.locked_buttons) set_tap_enabled(e, button, false);
  // Scene objects are numbered from 1, so three water spots mean suffixes 1 to 3, and a count of 0
  // touches nothing.
  for (int k = 1; k <= scene.water_spots; ++k) {
    set_collider_enabled(e, names::numbered(names::kWaterSpotPrefix, k), false);
  }
  for (int k = 1; k <= scene.leaf_count; ++k) {
    set_collider_enabled(e, names::numbered(scene.leaf_prefix, k), false);
  }
  if (start_up.locks_mud) set_collider_enabled(e, names::kMud, false);
  for (const AddedStage& visit : data_->added_stages) {
    const CleaningTool* tool = cleaning_tool(visit.tool);
    // A misspelt tool name in the table costs the level that one stage; the other stages are still
    // set up.
    if (tool == nullptr) {
      e.log().error(std::string(scene.controller) + ": no cleaning tool named '" +
                    std::string(visit.tool) + "'; its stage is left out");
      continue;
    }
    // Its button waits locked and its dirt takes no contact until its stage opens.
    set_tap_enabled(e, button_of(*tool), false);
    for (int k = 1; k <= visit.dirt_count; ++k) {
      set_collider_enabled(e, dirt_spot(*tool, k), false);
    }
  }
  set_tap_enabled(e, names::kHint, true);

  // AddDragTrash is sent when this move ends, so the trash isn't made draggable while the basket
  // is still sliding in.
  move_to(names::kBasket, {start_up.bin_target, kBinEntrySeconds, 0, platform::Ease::OutElastic},
          "AddDragTrash");
  if (start_up.sway) {
    e.tweens().start(e.object(start_up.sway->object), {.kind = platform::TweenKind::Rotate,
                                                       .z = start_up.sway->z,
                                                       .speed = kSwaySpeed,
                                                       .ease = platform::Ease::Linear,
                                                       .loop = platform::TweenLoop::PingPong});
  }
}

// Returns the table's own element, not a copy, because show_stage_hint tells the current stage by
// comparing addresses. Callers must be ready for null.
const AddedStage* LevelController::visit_of(const CleaningTool& tool) {
  for (const AddedStage& visit : data_->added_stages) {
    if (visit.tool == tool.name) return &visit;
  }
  engine().log().error(std::string(data_->scene.controller) + ": no stage of the " +
                       std::string(tool.name) + " in level " + std::to_string(level_));
  return nullptr;
}

GameManager& LevelController::state() {
  return GameManager::Instance(engine());
}

void LevelController::add_score(int points, platform::Vec2 where) {
  award_points(engine(), points, where);
}

// Returns the tween's id so that a caller can chain on its end, as send_away does. An empty `then`
// sends no message.
platform::TweenId LevelController::move_to(std::string_view name, const Move& move,
                                           std::string_view then) {
  std::optional<platform::TweenMessage> message;
  // The message is addressed to this controller's object by id, not to the object being moved.
  if (!then.empty()) message = platform::TweenMessage{std::string(then), object().id()};
  return engine().tweens().start(engine().object(name), {.kind = platform::TweenKind::Move,
                                                         .x = move.to.x,
                                                         .y = move.to.y,
                                                         .duration = move.time,
                                                         .delay = move.delay,
                                                         .ease = move.ease,
                                                         .then = message});
}

// `then` belongs to the first move, so the next stage can open while the object is still on its
// way out of the view.
void LevelController::send_away(std::string_view name, const Move& move, std::string_view then) {
  const platform::TweenId exit = move_to(name, move, then);
  LeaveView::after(engine().object(name), exit);
}

void LevelController::attach(std::string_view name, std::string_view behaviour) {
  engine().object(name).add_behaviour(behaviour);
}

void LevelController::play(const Cheer& cheer) {
  for (const std::string_view particles : cheer.particles) play_particles(engine(), particles);
  for (const std::string_view sound : cheer.sounds) play_sound(engine(), sound);
}

// Call runs the next operation before this returns, whereas InvokeLater returns at once and leaves
// it to the delay.
void LevelController::hand_over(const NextStage& next) {
  switch (next.how) {
    case Handover::Call:
      call(next.operation);
      break;
    case Handover::InvokeLater:
      invoke(next.operation, next.delay);
      break;
    case Handover::TweenThen:
      // The operation must have been given to the exit move as its `then`; without that, nothing
      // opens the next stage.
      break;  // the tool's exit tween carries it
  }
}

void LevelController::show_clock() {
  show_number(minute, kMinuteField, m);
  show_number(second, kSecondField, s);
}

// Numbers are written without padding, so 9 seconds show as "9", not "09". The field name is
// passed along for the report when the text is gone.
void LevelController::show_number(const platform::Ref<platform::TextMesh>& text,
                                  std::string_view field, int value) {
  if (platform::TextMesh* t = text.get_or_report(*this, field)) t->text = std::to_string(value);
}

}  // namespace game
