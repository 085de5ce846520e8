/*
 * Turns one level's data into a flat list of scene requirements. A local collector takes object
 * needs in the order they are added, while the sounds and particle systems of the cheers go into
 * sets; take() appends those sets to the list, so it has to come after the last cheer. The gate's
 * needs are added to the finished list, because their helper works on a plain vector.
 */
#include "game/content_check/level_requirements.hpp"

#include <set>
#include <string>

#include "game/controller/level_names.hpp"
#include "game/controller/stage.hpp"
#include "game/effects/score_popups.hpp"
#include "game/level_data/level_table.hpp"

namespace game {

namespace {

// The sets hold views, not copies, so the names handed to cheer() must stay alive until take() has
// turned them into strings.
class Needs {
 public:
  void add(std::string_view object, ComponentKind kind, std::string_view name = {}) {
    list_.push_back({std::string(object), kind, std::string(name)});
  }
  void children(std::string_view object, int count) {
    list_.push_back({std::string(object), ComponentKind::ChildCount, {}, count});
  }
  // Counts from 1 up to and including `count`: a count of 3 adds numbers 1, 2 and 3, and a count
  // of 0 adds nothing.
  void numbered(std::string_view prefix, int count, ComponentKind kind) {
    for (int k = 1; k <= count; ++k) add(names::numbered(prefix, k), kind);
  }
  /// Sounds and particle systems are shared between stages; each is listed once.
  void cheer(const Cheer& cheer) {
    sounds_.insert(cheer.sounds.begin(), cheer.sounds.end());
    particles_.insert(cheer.particles.begin(), cheer.particles.end());
  }
  // Moves the list out, so the collector is spent after this call. The sets are read in sorted
  // order, which keeps the order of these entries independent of which stage named a sound first.
  std::vector<Requirement> take() {
    for (const std::string_view sound : sounds_) add(sound, ComponentKind::Audio);
    for (const std::string_view particles : particles_) add(particles, ComponentKind::Particles);
    return std::move(list_);
  }

 private:
  std::vector<Requirement> list_;
  std::set<std::string_view> sounds_;
  std::set<std::string_view> particles_;
};

}  // namespace

std::vector<Requirement> level_requirements(int level) {
  using K = ComponentKind;
  const LevelData& data = level_data(level);
  const LevelScene& scene = data.scene;
  const Monitor& monitor = data.monitor;
  Needs needs;

  needs.add(scene.controller, K::Behaviour, scene.controller);

  // The monitor counts children: the bin and the net start with their own.
  needs.children(names::kBasket, scene.bin_own_children);
  needs.children(names::kNet, kNetOwnChildren);
  needs.numbered(scene.trash_prefix, scene.trash_count, K::Object);
  needs.numbered(scene.replace_prefix, scene.replace_count, K::Object);
  needs.numbered(scene.leaf_prefix, scene.leaf_count, K::Collider);
  // A requirement holds one component kind, so a water spot that needs both a picture and a
  // collider is listed twice, as is the mud below.
  needs.numbered(names::kWaterSpotPrefix, scene.water_spots, K::Sprite);
  needs.numbered(names::kWaterSpotPrefix, scene.water_spots, K::Collider);
  needs.add(names::kMud, K::Sprite);
  needs.add(names::kMud, K::Collider);
  needs.add(scene.pool_water, K::Object);
  // Sway is optional in the level's data; a level without it has no such object to ask for.
  if (data.start_up.sway) needs.add(data.start_up.sway->object, K::Object);

  needs.add(names::kMopButton, K::TapButton, "clickMop");
  needs.add(names::kNetButton, K::TapButton, "clickNet");
  needs.add(names::kVacuumButton, K::TapButton, "clickVaccume");
  needs.add(names::kPump, K::TapButton, "clickPump");
  needs.add(names::kPipe, K::TapButton, "clickPipe");
  needs.add(names::kHint, K::TapButton, "clickHint");
  for (const EndButton& button : data.end.buttons) {
    // A button for grown-ups sends its operation by way of the gate, so it is asked for as a
    // different kind from a button that sends it directly.
    needs.add(button.name, button.for_grown_ups ? K::GatedTapButton : K::TapButton,
              button.operation);
  }
  // A level that restarts by itself is not asked for a replay button.
  if (!data.end.restarts_by_itself) needs.add(names::kReplayButton, K::TapButton, "clickF");
  needs.add(names::kWayHome, K::Behaviour, names::kWayHome);
  needs.add(names::kHomeDialog, K::Collider);
  for (const std::string_view button : {names::kHomeButton, names::kHomeYes, names::kHomeNo}) {
    needs.add(button, K::TapButton);
  }

  for (const std::string_view tool : {names::kMop, names::kNet, names::kVacuum, names::kMopHead,
                                      names::kNetHead, names::kVacuumHead, names::kInputShield}) {
    needs.add(tool, K::Collider);
  }
  for (const std::string_view arrow : {names::kArrow, scene.net_arrow, scene.vacuum_arrow}) {
    needs.add(arrow, K::Sprite);
  }
  needs.add(names::kHintPanel, K::Object);
  // The stage pictures are one table, not part of the level's data, so the same hints are asked
  // for whatever the level.
  for (const StagePicture& picture : kStagePictures) needs.add(picture.hint, K::Object);
  needs.add(names::kCelebration, K::Behaviour, "Celebration");
  needs.add(ScorePopups::kObject, K::Behaviour, "ScorePopups");
  needs.add(names::kBinBurst, K::Particles);
  needs.add(names::kPopup, K::Object);
  needs.add(names::kSeconds, K::Text);
  needs.add(names::kClockPace, K::Sprite);

  // These names are fixed rather than read from the level's data. Passing them as one more cheer
  // puts them in the same sets, so a sound that a stage below names again is still listed once.
  needs.cheer({{names::kPumpSound, names::kWaterSound, names::kMopSound, names::kVacuumSound,
                names::kTaskSound},
               {names::kWaterParticles}});
  needs.cheer(data.pump.cheer);
  needs.cheer(data.refill.cheer);
  needs.cheer(monitor.trash.cheer);
  needs.cheer(monitor.mop.cheer);
  needs.cheer(monitor.net.cheer);
  needs.cheer(monitor.vacuum.cheer);
  for (const AddedStage& stage : data.added_stages) needs.cheer(stage.cheer);
  // Every level: an interstitial's way out reaches the game in the level.
  std::vector<Requirement> list = needs.take();
  add_grown_up_gate(list);
  return list;
}

}  // namespace game
