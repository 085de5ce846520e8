// The progress monitor: every frame it reads the signs the tools leave in the
// scene (children of the bin and the net, the alpha of the spots and the mud),
// ends the finished stage, awards points, keeps the texts current and ends
// the level by completion or time-out. Objects are looked up by name every
// time, as the scene may change under the controller.
#include <array>
#include <string>

#include "game/controller/level_controller.hpp"
#include "game/controller/level_names.hpp"
#include "game/level_data/level_table.hpp"
#include "game/level_data/tool_list.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/scene_access.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/sprite.hpp"
#include "platform/services/display.hpp"

namespace game {

namespace {
// Seconds between deciding how the level ends and running ReloadScene or NextCome, the same for
// both endings.
constexpr double kLevelEndDelay = 0.1;
constexpr int kSecondsWidth = 2;

/// The operation a tool's exit tween sends, when that is how the next stage opens.
std::string_view sent_on_exit(const NextStage& next) {
  // Any other handover gives an empty view, which put_away passes to send_away in place of an
  // operation's name.
  return next.how == Handover::TweenThen ? next.operation : std::string_view{};
}

bool faded(platform::Engine& engine, std::string_view name) {
  return alpha(engine, name) <= 0;
}

/// At least two digits, as the seconds are shown: "05", "60".
std::string two_digits(int value) {
  // The sign is kept out of the width and put back at the end: 5 gives "05", -5 gives "-05", and
  // 123 stays as it is.
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < kSecondsWidth) digits.insert(0, kSecondsWidth - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}
}  // namespace

// The order matters when a level ends: time_out_test runs before completion_test and clears mb, so
// a frame that meets both conditions ends as a time-out. show_seconds comes last and so reads s
// after the time-out has zeroed it.
void LevelController::update() {
  engine().display().set_orientation(platform::Display::Orientation::LandscapeLeft);
  trash_test();
  mop_test();
  net_test();
  vacuum_test();
  added_stage_tests();
  time_out_test();
  show_score();
  award_water_spots();
  completion_test();
  show_seconds();
}

void LevelController::trash_test() {
  // check latches the result: without it, every frame in which the bin still holds its full count
  // would start the exit and the cheer again. The count must equal full_bin() exactly.
  if (check ||
      child_count(engine(), names::kBasket) != static_cast<std::size_t>(data_->scene.full_bin())) {
    return;
  }
  check = true;
  const TrashTest& test = data_->monitor.trash;
  // The end of the bin's exit opens the mop stage through MopTrue.
  send_away(names::kBasket, test.bin_exit, "MopTrue");
  play(test.cheer);
}

void LevelController::mop_test() {
  if (check2) return;
  platform::Engine& e = engine();
  const int spots = data_->scene.water_spots;
  // One spot that is still visible ends the test for this frame. With no water spots there is
  // nothing to wait for, and the stage ends on the first call.
  for (int k = 1; k <= spots; ++k) {
    if (!faded(e, names::numbered(names::kWaterSpotPrefix, k))) return;
  }
  check2 = true;
  const MopTest& test = data_->monitor.mop;
  for (int k = 1; k <= spots; ++k) {
    set_collider_enabled(e, names::numbered(names::kWaterSpotPrefix, k), false);
  }
  put_away(names::kMop, names::kMopHead, data_->scene.mop_drag, test.exit, test.next,
           names::kMopSound);
  // Points for the stage as a whole; the single spots are paid by award_water_spots.
  if (test.award > 0) add_score(test.award, position_of(e, names::kMop));
  play(test.cheer);
  hand_over(test.next);
}

void LevelController::net_test() {
  if (check3 ||
      child_count(engine(), names::kNet) != static_cast<std::size_t>(data_->scene.full_net())) {
    return;
  }
  check3 = true;
  const NetTest& test = data_->monitor.net;
  put_away(names::kNet, names::kNetHead, data_->scene.net_drag, test.exit, test.next);
  // AddDragNet showed this arrow when the net arrived.
  hide(engine(), data_->scene.net_arrow);
  play(test.cheer);
  hand_over(test.next);
}

void LevelController::vacuum_test() {
  if (check4 || !faded(engine(), names::kMud)) return;
  check4 = true;
  platform::Engine& e = engine();
  const VacuumTest& test = data_->monitor.vacuum;
  put_away(names::kVacuum, names::kVacuumHead, data_->scene.vacuum_drag, test.exit, test.next,
           names::kVacuumSound);
  hide(e, data_->scene.vacuum_arrow);
  // Paired by index with test.stage_buttons, so both must keep this order: entry 0 moves the mop
  // button, 1 the net button, 2 the vacuum button.
  const std::array<std::string_view, 3> buttons = {names::kMopButton, names::kNetButton,
                                                   names::kVacuumButton};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    send_away(buttons.at(i), test.stage_buttons.at(i));
  }
  add_score(kAward, position_of(e, names::kMud));
  play(test.cheer);
  hand_over(test.next);
}

void LevelController::added_stage_tests() {
  platform::Engine& e = engine();
  for (std::size_t i = 0; i < data_->added_stages.size(); ++i) {
    const AddedStage& visit = data_->added_stages[i];
    const CleaningTool* tool = cleaning_tool(visit.tool);
    // added_done_ runs parallel to added_stages and does for each entry what check to check4 do
    // for the built-in stages.
    if (added_done_.at(i) || tool == nullptr) continue;
    bool clean = true;
    // The loop stops at the first spot still visible: with dirt_count 4 and spot 2 not yet faded,
    // spots 3 and 4 are not looked up.
    for (int k = 1; k <= visit.dirt_count && clean; ++k) clean = faded(e, dirt_spot(*tool, k));
    if (!clean) continue;
    added_done_.at(i) = true;
    for (int k = 1; k <= visit.dirt_count; ++k) {
      set_collider_enabled(e, dirt_spot(*tool, k), false);
    }
    put_away(tool->name, head_of(*tool), drag_of(*tool), visit.exit, visit.next, tool->sound);
    send_away(button_of(*tool), visit.button_exit);
    add_score(visit.award, position_of(e, tool->name));
    play(visit.cheer);
    hand_over(visit.next);
  }
}

void LevelController::put_away(std::string_view tool, std::string_view head, std::string_view drag,
                               const Move& exit, const NextStage& next, std::string_view sound) {
  platform::Engine& e = engine();
  // A TweenThen handover travels with the exit tween; the callers also give the same next to
  // hand_over afterwards.
  send_away(tool, exit, sent_on_exit(next));
  set_collider_enabled(e, head, false);
  set_collider_enabled(e, tool, false);
  e.object(tool).remove_behaviour(drag);
  if (!sound.empty()) stop_sound(e, sound);
}

void LevelController::time_out_test() {
  // A negative m is the sign that time has run out. mb is shared with completion_test, so
  // whichever ending comes first shuts out the other.
  if (m >= 0 || !mb) return;
  mb = false;
  // Both go back to 0 before show_clock, so the negative m is not what the clock is drawn from.
  s = 0;
  m = 0;
  show_clock();
  // Stopping comes first, so it cannot touch the invocation made next.
  stop_all_routines();
  invoke("ReloadScene", kLevelEndDelay);
}

void LevelController::show_score() {
  show_number(score, kScoreField, state().ScoreCounter);
}

void LevelController::award_water_spots() {
  // Spot k uses entry k - 1, so spot 3 sets W3. A level may have at most three water spots; a
  // fourth would make at() throw.
  const std::array<bool*, 3> awarded = {&W1, &W2, &W3};
  for (int k = 1; k <= data_->scene.water_spots; ++k) {
    bool& flag = *awarded.at(static_cast<std::size_t>(k - 1));
    const std::string spot = names::numbered(names::kWaterSpotPrefix, k);
    // A mopped spot stays faded, so without its flag it would pay again on every frame.
    if (!flag && faded(engine(), spot)) {
      add_score(kAward, position_of(engine(), spot));
      flag = true;
    }
  }
}

void LevelController::completion_test() {
  // The score must hit completion_score exactly, so a change to any award has to be matched in the
  // level's data.
  if (m < 0 || !mb || state().ScoreCounter != data_->monitor.completion_score) return;
  mb = false;
  stop_all_routines();
  invoke("NextCome", kLevelEndDelay);
}

void LevelController::show_seconds() {
  engine().object(names::kSeconds).get<platform::TextMesh>().text = two_digits(s);
}

}  // namespace game
