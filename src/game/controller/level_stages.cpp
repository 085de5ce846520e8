// The cleaning stages the controller runs: each operation changes a few
// objects, starts tweens and returns; the next step comes from a tap, a
// tween's completion, a delayed invocation, the monitor or a tool.
#include <string>

#include "game/controller/level_controller.hpp"
#include "game/controller/level_names.hpp"
#include "game/level_data/cleaning_tool.hpp"
#include "game/level_data/level_table.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/scene_access.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

namespace {
using platform::Ease;
using platform::TweenKind;

// Used by elastic_entry, and so by the pipe as well as the tools.
constexpr float kToolEntrySeconds = 1;
constexpr float kPumpMoveSeconds = 1;
constexpr float kPipeMoveSeconds = 1;
constexpr float kRefillSeconds = 3;
constexpr double kPipeOutDelay = 0.5;

// A landed piece spins three turns while it drops into the bin.
constexpr float kLandingSpinDegrees = 1080;
constexpr float kLandingSpinSeconds = 1;
constexpr float kLandingDropSeconds = 3;
// Spin and drop both wait this long, then run together: the spin is over 1.5 s after landing, the
// drop 3.5 s after.
constexpr float kLandingDelay = 0.5f;

Move elastic_entry(Point to, float delay = 0) {
  return {to, kToolEntrySeconds, delay, Ease::OutElastic};
}
}  // namespace

// --- trash ------------------------------------------------------------------

void LevelController::AddDragTrash() {
  const LevelScene& scene = data_->scene;
  // Pieces are numbered from 1 to trash_count, and the scene's object names must follow that
  // without gaps.
  for (int k = 1; k <= scene.trash_count; ++k) {
    const std::string piece = names::numbered(scene.trash_prefix, k);
    attach(piece, names::kTrashDrag);
    attach(piece, names::kPulseEffect);
  }
}

void LevelController::land_trash(platform::GameObject& trash) {
  // The points come at once, before the piece has started to drop.
  add_score(kAward, position_of(engine(), names::kBasket));
  play_particles(engine(), names::kBinBurst);
  engine().tweens().start(trash, {.kind = TweenKind::Rotate,
                                  .z = kLandingSpinDegrees,
                                  .duration = kLandingSpinSeconds,
                                  .delay = kLandingDelay,
                                  .ease = Ease::Linear});
  // The move runs beside the spin on the same object. Its target is in local coordinates, so
  // settles_at is not a scene position.
  engine().tweens().start(trash, {.kind = TweenKind::Move,
                                  .x = data_->trash.settles_at.x,
                                  .y = data_->trash.settles_at.y,
                                  .local = true,
                                  .duration = kLandingDropSeconds,
                                  .delay = kLandingDelay,
                                  .ease = Ease::OutBack});
}

// --- mop ----------------------------------------------------------------------

void LevelController::MopTrue() {
  // Mop, net and vacuum share one pattern: this operation offers the button, a tap on it brings
  // the tool in, the tool's arrival sends the AddDrag operation, and the matching test in the
  // monitor ends the stage.
  enter(Stage::Mop);
  offer_stage_button(names::kMopButton);
}

void LevelController::clickMop() {
  // AddDragMop is sent by the entry tween when it ends, so the mop gets its drag behaviour only
  // once it is in place.
  bring_in(names::kMopButton, names::kMop, data_->entries.mop, "AddDragMop");
}

void LevelController::AddDragMop() {
  attach(names::kMop, data_->scene.mop_drag);
  attach(names::kMop, names::kPulseEffect);
  // The spots take part only while the mop is in use: mop_test switches the same colliders off
  // again.
  for (int k = 1; k <= data_->scene.water_spots; ++k) {
    set_collider_enabled(engine(), names::numbered(names::kWaterSpotPrefix, k), true);
  }
}

// --- net ----------------------------------------------------------------------

void LevelController::NetTrue() {
  enter(Stage::Net);
  offer_stage_button(names::kNetButton);
}

void LevelController::clickNet() {
  bring_in(names::kNetButton, names::kNet, data_->entries.net, "AddDragNet");
}

void LevelController::AddDragNet() {
  const LevelScene& scene = data_->scene;
  show(engine(), scene.net_arrow);
  attach(names::kNet, scene.net_drag);
  // Leaves become catchable only now that the net is there to catch them; net_test then waits for
  // the net to hold full_net() children.
  for (int k = 1; k <= scene.leaf_count; ++k) {
    const std::string leaf = names::numbered(scene.leaf_prefix, k);
    set_collider_enabled(engine(), leaf, true);
    attach(leaf, scene.leaf_effect);
  }
}

// --- pump ---------------------------------------------------------------------

void LevelController::PumpCome() {
  enter(Stage::Pump);
  const PumpStage& pump = data_->pump;
  // The pump has no stage button. It is tapped itself, and PumpTrue allows that when this move
  // ends.
  move_to(names::kPump, {pump.entry, kPumpMoveSeconds, pump.entry_delay, Ease::Linear}, "PumpTrue");
}

void LevelController::PumpTrue() {
  set_tap_enabled(engine(), names::kPump, true);
  downArrow(data_->pump.arrow.x, data_->pump.arrow.y);
}

void LevelController::clickPump() {
  const PumpStage& pump = data_->pump;
  // Depending on the level, the pump either refuses further taps from here on or stays tappable
  // until PumpFalse.
  if (pump.tap_locks_pump) set_tap_enabled(engine(), names::kPump, false);
  play_sound(engine(), names::kPumpSound);
  // Repeated while draining (where the pump stays tappable), this request
  // equals the running one and is dropped, so the stage ends once.
  engine().tweens().start(engine().object(data_->scene.pool_water),
                          {.kind = TweenKind::Scale,
                           .x = 0.0f,
                           .y = 0.0f,
                           .duration = pump.drain_time,
                           .ease = Ease::Linear,
                           .then = platform::TweenMessage{"PumpFalse", object().id()}});
}

// Runs when the pool water has shrunk to nothing, drain_time seconds after the tween began.
void LevelController::PumpFalse() {
  const PumpStage& pump = data_->pump;
  hide(engine(), names::kArrow);
  add_score(kAward, position_of(engine(), names::kPump));
  stop_sound(engine(), names::kPumpSound);
  // Needed where tap_locks_pump is false: the pump could otherwise be tapped again on its way out
  // and restart the sound and the drain.
  set_tap_enabled(engine(), names::kPump, false);
  // The vacuum stage opens only when the pump has finished leaving.
  send_away(names::kPump, {pump.exit, kPumpMoveSeconds, 0, Ease::Linear}, "VaccumeTrue");
  play(pump.cheer);
}

// --- vacuum ---------------------------------------------------------------------

void LevelController::VaccumeTrue() {
  enter(Stage::Vacuum);
  offer_stage_button(names::kVacuumButton);
  hide(engine(), names::kArrow);
}

void LevelController::clickVaccume() {
  bring_in(names::kVacuumButton, names::kVacuum, data_->entries.vacuum, "AddDragVaccume");
}

void LevelController::AddDragVaccume() {
  show(engine(), data_->scene.vacuum_arrow);
  attach(names::kVacuum, data_->scene.vacuum_drag);
  // vacuum_test does not look at this collider; it ends the stage when the mud's alpha reaches 0.
  set_collider_enabled(engine(), names::kMud, true);
}

// --- a cleaning tool's own stage ---------------------------------------------------

void LevelController::open_added_stage(const CleaningTool& tool) {
  const AddedStage* visit = visit_of(tool);
  // A level without a visit for this tool leaves the current stage as it was.
  if (visit == nullptr) return;
  // Set by hand because enter() would clear added_, which has to name the visit while the stage is
  // Added.
  stage_ = Stage::Added;
  added_ = visit;
  offer_stage_button(button_of(tool));
}

void LevelController::click_added_tool(const CleaningTool& tool) {
  const AddedStage* visit = visit_of(tool);
  if (visit == nullptr) return;
  // Same path as the built-in tools, with the entry point taken from the visit and the arrival
  // message from the tool.
  bring_in(button_of(tool), tool.name, visit->entry, arrival_of(tool));
}

void LevelController::add_drag_added_tool(const CleaningTool& tool) {
  const AddedStage* visit = visit_of(tool);
  if (visit == nullptr) return;
  attach(tool.name, drag_of(tool));
  attach(tool.name, names::kPulseEffect);
  // Spots count from 1, as in added_stage_tests, which switches these colliders off once all of
  // them have faded.
  for (int k = 1; k <= visit->dirt_count; ++k) {
    set_collider_enabled(engine(), dirt_spot(tool, k), true);
  }
}

// --- shared steps of the tools' stages --------------------------------------------

void LevelController::enter(Stage stage) {
  stage_ = stage;
  // Leaving an added stage must drop its visit, so that added_ is null in each of the seven
  // built-in stages.
  added_ = nullptr;
}

void LevelController::offer_stage_button(std::string_view button) {
  set_tap_enabled(engine(), button, true);
  attach(button, names::kRockEffect);
}

void LevelController::bring_in(std::string_view button, std::string_view tool, Point entry,
                               std::string_view then) {
  // Taps go off first, so a second tap cannot send the tool in again.
  set_tap_enabled(engine(), button, false);
  // offer_stage_button set the button rocking with an endless tween, which would go on after the
  // tap if it were not stopped here.
  engine().tweens().stop_all(engine().object(button));
  move_to(tool, elastic_entry(entry), then);
}

// --- replacement ----------------------------------------------------------------

void LevelController::ReplacObject() {
  enter(Stage::Replacement);
  const LevelScene& scene = data_->scene;
  // scene.released is a pointer to member: the level's data picks which counter of the game state
  // to use. The reference makes the increment land in that state and not in a copy.
  std::int32_t& released = state().*scene.released;
  // Counted up before the name is built, so a counter at 0 releases piece 1 and the next call
  // piece 2. Each call frees a single piece.
  ++released;
  if (data_->logs_release_count) {
    engine().log().info("Count before Drag = " + std::to_string(released));
  }
  const std::string next = names::numbered(scene.replace_prefix, released);
  attach(next, scene.replace_drag);
  attach(next, names::kPulseEffect);
}

// --- refill ---------------------------------------------------------------------

void LevelController::PipeCome() {
  enter(Stage::Refill);
  const RefillStage& refill = data_->refill;
  // The pipe, like the pump, is tapped itself; PipeTrue opens it to taps on arrival.
  move_to(names::kPipe, elastic_entry(refill.entry, refill.entry_delay), "PipeTrue");
}

void LevelController::PipeTrue() {
  set_tap_enabled(engine(), names::kPipe, true);
  downArrow(data_->refill.arrow.x, data_->refill.arrow.y);
  // Arms the first phase of clickPipe, which starts the water; StopWater later arms the second
  // through p2.
  p1 = true;
}

// One handler serves two taps. The first, with p1 set, starts the water and the refill; the
// second, with p2 set, stops the water and sends the pipe off. With neither set, a tap only locks
// the pipe and hides the arrow.
void LevelController::clickPipe() {
  platform::Engine& e = engine();
  const RefillStage& refill = data_->refill;
  if (refill.sound_on_every_tap) play_sound(e, names::kWaterSound);
  // The pipe stays locked during the refill, until StopWater enables it again.
  set_tap_enabled(e, names::kPipe, false);
  hide(e, names::kArrow);
  if (p1) {
    // Levels without sound_on_every_tap start the sound here, on the first tap only.
    if (!refill.sound_on_every_tap) play_sound(e, names::kWaterSound);
    play_particles(e, names::kWaterParticles);
    // StopWater arrives refill_delay plus 3 seconds after this tap, when the water is back at
    // scale 1.
    e.tweens().start(e.object(data_->scene.pool_water),
                     {.kind = TweenKind::Scale,
                      .x = 1.0f,
                      .y = 1.0f,
                      .duration = kRefillSeconds,
                      .delay = refill.refill_delay,
                      .ease = Ease::Linear,
                      .then = platform::TweenMessage{"StopWater", object().id()}});
    p1 = false;
  }
  // p2 is only ever set by StopWater, so one tap never runs both phases.
  if (p2) {
    stop_particles(e, names::kWaterParticles);
    stop_sound(e, names::kWaterSound);
    p2 = false;
    if (refill.sway_after) {
      // Set by speed instead of duration, so the time of each swing depends on its angle. PingPong
      // keeps it going after the stage is over.
      e.tweens().start(e.object(refill.sway_after->object),
                       {.kind = TweenKind::Rotate,
                        .z = refill.sway_after->z,
                        .speed = kSwaySpeed,
                        .ease = Ease::Linear,
                        .loop = platform::TweenLoop::PingPong});
    }
    // Leaves half a second between the water stopping and the pipe moving.
    invoke("PipeOut", kPipeOutDelay);
  }
}

void LevelController::StopWater() {
  set_tap_enabled(engine(), names::kPipe, true);
  downArrow(data_->refill.arrow.x, data_->refill.arrow.y);
  p2 = true;
}

void LevelController::PipeOut() {
  const RefillStage& refill = data_->refill;
  // What follows the refill differs by level, so the operation to send at the end of the exit
  // comes from the data.
  send_away(names::kPipe, {refill.exit, kPipeMoveSeconds, 0, Ease::OutElastic}, refill.exit_then);
  add_score(kAward, position_of(engine(), data_->scene.pool_water));
  play(refill.cheer);
}

// --- guidance arrow -------------------------------------------------------------

void LevelController::downArrow(float pX, float pY) {
  point_arrow(engine(), pX, pY);
}

}  // namespace game
