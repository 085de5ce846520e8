/*
 * Plays a real level scene through its stages for the tests without moving a tool. A typical stage
 * taps its button, waits until its first target responds, writes the result the tool would have
 * left (a parented piece, a transparent spot) and waits for the next button. `play_to_end` chains
 * the stages, and each relies on the one before having opened it, so their order matters. The
 * stage methods return false when something does not open within `kStageOpens` game seconds,
 * leaving the caller to assert.
 */
#include "level_play.hpp"

#include "game/controller/level_controller.hpp"
#include "game/controller/level_names.hpp"
#include "game/level_data/tool_list.hpp"
#include "game/state/scene_numbers.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/buttons.hpp"

namespace test {

namespace {
namespace names = game::names;
// Generous limits for a stage to open: its tweens and delays take at most a few seconds.
constexpr double kStageOpens = 6;
}  // namespace

LevelPlay::LevelPlay(int level, platform::PreferenceStore* prefs)
    : level_(level), game_({.scene = game::scene_of_level(level), .prefs = prefs}) {
  game_.step();  // start-ups run in the first frame
}

// Looked up afresh on each call, so it is right after a replay has loaded the scene again; do not
// keep the reference across such a reload.
game::LevelController& LevelPlay::controller() {
  return *game_.behaviour<game::LevelController>(data().scene.controller);
}

bool LevelPlay::tap_enabled(std::string_view object) {
  const auto* tap = game_.object(object).find<platform::TapButton>();
  return tap != nullptr && tap->enabled();
}

bool LevelPlay::collider_enabled(std::string_view object) {
  const auto* collider = game_.object(object).find<platform::Collider>();
  return collider != nullptr && collider->enabled();
}

bool LevelPlay::has_behaviour(std::string_view object, std::string_view behaviour) {
  return game_.object(object).find_behaviour(behaviour) != nullptr;
}

bool LevelPlay::tweening(std::string_view object) {
  return !game_.engine().tweens().running(game_.object(object)).empty();
}

bool LevelPlay::wait_for_tap(std::string_view object, double seconds) {
  return game_.run_until([&] { return tap_enabled(object); }, seconds);
}

void LevelPlay::land_all_trash() {
  platform::GameObject& bin = game_.object(names::kBasket);
  for (int k = 1; k <= data().scene.trash_count; ++k) {
    platform::GameObject& piece = game_.object(names::numbered(data().scene.trash_prefix, k));
    if (piece.parent() == &bin) continue;  // already accepted by the trash behaviour
    // Besides placing the piece, the parent marks it as taken: the check above then skips it on a
    // second call, so it cannot land twice.
    piece.set_parent(&bin);
    // Through the level's own landing operation (T1Move ... ), as the trash behaviour calls it.
    data().controller.land(game_.object(data().scene.controller), piece);
  }
}

void LevelPlay::fade(std::string_view object) {
  // No score is added here, unlike for leaves and replaced objects: the game itself has to notice
  // the transparent sprite and go on.
  game_.object(object).get<platform::Sprite>().color.a = 0;
}

void LevelPlay::wipe_all_spots() {
  for (int k = 1; k <= data().scene.water_spots; ++k) {
    fade(names::numbered(names::kWaterSpotPrefix, k));
  }
}

void LevelPlay::catch_all_leaves() {
  platform::GameObject& net = game_.object(names::kNet);
  for (int k = 1; k <= data().scene.leaf_count; ++k) {
    platform::GameObject& leaf = game_.object(names::numbered(data().scene.leaf_prefix, k));
    if (leaf.parent() == &net) continue;  // caught (and awarded) by the net itself
    // As the net does: the caught leaf takes part in no further overlap.
    leaf.set_parent(&net);
    leaf.get<platform::Collider>().set_enabled(false);
    // The net is bypassed, so its award is given by hand, once per leaf. An extra one would push
    // the score past the exact completion value.
    game_.state().ScoreCounter += game::kAward;
  }
}

// `k` counts from 1. With three objects, 1 and 2 call for the next object and 3 ends the stage:
// level 1 calls for the pipe, as its refill is still ahead, and the others call `NextCome`, unless
// the level unlocks nothing.
void LevelPlay::put_back(int k) {
  game_.state().ScoreCounter += game::kAward;
  if (k < data().scene.replace_count) {
    controller().ReplacObject();
  } else if (level_ == 1) {
    controller().PipeCome();
  } else if (data().end.unlocks) {
    controller().NextCome();
  }
}

bool LevelPlay::play_trash() {
  // The pieces become draggable when the bin has arrived.
  const std::string first_piece = names::numbered(data().scene.trash_prefix, 1);
  if (!game_.run_until([&] { return has_behaviour(first_piece, names::kPulseEffect); },
                       kStageOpens)) {
    return false;
  }
  land_all_trash();
  return wait_for_tap(names::kMopButton, kStageOpens);
}

bool LevelPlay::play_mop() {
  game_.tap(names::kMopButton);
  const std::string first_spot = names::numbered(names::kWaterSpotPrefix, 1);
  if (!game_.run_until([&] { return collider_enabled(first_spot); }, kStageOpens)) return false;
  wipe_all_spots();
  return wait_for_tap(names::kNetButton, kStageOpens);
}

bool LevelPlay::play_net() {
  game_.tap(names::kNetButton);
  const std::string first_leaf = names::numbered(data().scene.leaf_prefix, 1);
  if (!game_.run_until([&] { return collider_enabled(first_leaf); }, kStageOpens)) return false;
  catch_all_leaves();
  return wait_for_tap(names::kPump, kStageOpens);
}

bool LevelPlay::play_pump() {
  game_.tap(names::kPump);
  return wait_for_tap(names::kVacuumButton, kStageOpens);
}

bool LevelPlay::play_vacuum() {
  game_.tap(names::kVacuumButton);
  if (!game_.run_until([&] { return collider_enabled(names::kMud); }, kStageOpens)) return false;
  fade(names::kMud);
  // Gives the game a frame to see the faded mud. The next button is not awaited, because what
  // follows depends on the level: an added stage, the pipe or the first replacement.
  game_.step();
  return true;
}

bool LevelPlay::play_added_stages() {
  for (const game::AddedStage& visit : data().added_stages) {
    const game::CleaningTool* tool = game::cleaning_tool(visit.tool);
    // An unknown tool fails the stage here; a level without added stages skips the loop and
    // succeeds.
    if (tool == nullptr) return false;
    const std::string button = game::button_of(*tool);
    if (!wait_for_tap(button, kStageOpens)) return false;
    game_.tap(button);
    const std::string first = game::dirt_spot(*tool, 1);
    if (!game_.run_until([&] { return collider_enabled(first); }, kStageOpens)) return false;
    for (int k = 1; k <= visit.dirt_count; ++k) fade(game::dirt_spot(*tool, k));
    game_.step();
  }
  return true;
}

bool LevelPlay::play_refill() {
  if (!wait_for_tap(names::kPipe, kStageOpens)) return false;
  game_.tap(names::kPipe);
  if (!wait_for_tap(names::kPipe, kStageOpens)) return false;
  game_.tap(names::kPipe);
  return true;
}

bool LevelPlay::play_replacement() {
  const game::LevelScene& scene = data().scene;
  for (int k = 1; k <= scene.replace_count; ++k) {
    const std::string object = names::numbered(scene.replace_prefix, k);
    if (!game_.run_until([&] { return has_behaviour(object, names::kPulseEffect); }, kStageOpens)) {
      return false;
    }
    // Putting back `k` is what brings `k + 1`, so the next pass's wait depends on this call.
    put_back(k);
  }
  return true;
}

bool LevelPlay::play_to_end() {
  if (!(play_trash() && play_mop() && play_net() && play_pump() && play_vacuum() &&
        play_added_stages())) {
    return false;
  }
  // Level 1 replaces first and refills last; the others go the other way round. `put_back` makes
  // the same split for level 1, so the two must change together.
  const bool rest =
      level_ == 1 ? play_replacement() && play_refill() : play_refill() && play_replacement();
  if (!rest) return false;
  // The child's end buttons come in rocking (level 10's respond from the start).
  const std::string_view child_button = data().end.buttons.front().name;
  return game_.run_until([&] { return has_behaviour(child_button, names::kRockEffect); },
                         kStageOpens);
}

}  // namespace test
