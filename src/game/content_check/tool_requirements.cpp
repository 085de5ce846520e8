/*
 * Gathers the objects, components and behaviours that a level's scene must contain for its tools
 * to work. tool_requirements runs one helper per tool over a shared ToolNeeds, which drops
 * repeats, and then takes the finished list. Fixed names are written out in the helpers, while
 * names that differ by level come from the level tables or from a tool variant built just to be
 * read.
 */
#include "game/content_check/tool_requirements.hpp"

#include <set>
#include <string>
#include <tuple>

#include "game/content_check/tool_variant.hpp"
#include "game/level_data/level_table.hpp"
#include "game/state/award_chime.hpp"
#include "game/tools/mop_drag.hpp"
#include "game/tools/net_drag.hpp"
#include "game/tools/object_replacement.hpp"
#include "game/tools/replacement_levels.hpp"
#include "game/tools/trash_levels.hpp"
#include "game/tools/vacuum_drag.hpp"

namespace game {

namespace {

using K = ComponentKind;

// The set answers "asked for already?" and the vector keeps the order of first request, so the
// list comes out the same on every run. Several helpers ask for the same thing, such as "click" or
// the award chimes.
class ToolNeeds {
 public:
  void add(std::string object, K kind, std::string name = {}) {
    // The key takes copies of both strings, which leaves the originals intact to be moved into the
    // list below.
    if (seen_.insert({object, kind, name}).second) {
      list_.push_back({std::move(object), kind, std::move(name)});
    }
  }
  // Moves the list out but leaves seen_ filled, so this has to be the last call on the object.
  std::vector<Requirement> take() { return std::move(list_); }

 private:
  std::set<std::tuple<std::string, K, std::string>> seen_;
  std::vector<Requirement> list_;
};

// Levels count from 1 and rows from 0; at() throws for a level outside the table.
void trash_needs(ToolNeeds& needs, int level) {
  const TrashLevel& row = trash_levels().at(static_cast<std::size_t>(level - 1));
  for (int k = 1; k <= row.count; ++k) {
    needs.add(trash_piece_name(row, k), K::Sprite);
    needs.add(trash_piece_name(row, k), K::Collider);
  }
  needs.add("Basket", K::Object);
  // The controller's object and its behaviour class share one name, hence the same string twice.
  needs.add(std::string(row.controller), K::Behaviour, std::string(row.controller));
  needs.add("trashS", K::Audio);
  for (const std::string_view chime : kAwardChimes) needs.add(std::string(chime), K::Audio);
  needs.add("Particle3", K::Particles);
  needs.add("Particle33", K::Particles);
}

// The fixed names are required whatever the level; the water spots and their arrows are added when
// scene.mop_drag names a MopTool variant.
void mop_needs(ToolNeeds& needs, const LevelScene& scene) {
  needs.add("Mop", K::Sprite);
  needs.add("MopCollider", K::Behaviour, "MopCollider");
  needs.add("MopCollider", K::Collider);
  needs.add("MopSound", K::Audio);
  if (auto mop = tool_variant<MopTool>(scene.mop_drag)) {
    for (const MopTool::WaterSpot& spot : mop->spots()) {
      needs.add(spot.spot, K::Sprite);
      needs.add(spot.spot, K::Collider);
      needs.add(spot.arrow, K::Sprite);
    }
  }
}

void net_needs(ToolNeeds& needs, const LevelScene& scene) {
  needs.add("Net", K::Sprite);
  needs.add("NetL", K::Sprite);
  needs.add("NetCollider", K::Behaviour, "NetColliderS");
  needs.add("NetCollider", K::Collider);
  needs.add("poolS", K::Audio);
  needs.add("watr", K::Particles);
  if (auto net = tool_variant<NetTool>(scene.net_drag)) needs.add(net->arrow(), K::Sprite);
}

void vacuum_needs(ToolNeeds& needs, const LevelScene& scene) {
  needs.add("Vaccume", K::Sprite);
  needs.add("VaccumeCollider", K::Behaviour, "VaccumeCollider");
  needs.add("VaccumeCollider", K::Collider);
  needs.add("MudL", K::Sprite);
  needs.add("MudL", K::Collider);
  needs.add("click", K::Audio);
  needs.add("VaccumeSound", K::Audio);
  needs.add("Arrow4", K::Sprite);
  if (auto vacuum = tool_variant<VacuumTool>(scene.vacuum_drag)) {
    needs.add(vacuum->arrows().tool, K::Sprite);
    needs.add(vacuum->arrows().mud, K::Sprite);
  }
}

// Unlike the other tools, this one asks for nothing when the level has no replacement variant.
void replacement_needs(ToolNeeds& needs, const LevelScene& scene) {
  const auto replace = tool_variant<ObjectReplacement>(scene.replace_drag);
  if (!replace) return;
  const ReplacementLevel& row = replace->level_row();
  // The level number comes from the variant's own row, so the controller asked for is the one that
  // row belongs to.
  const std::string controller(level_data(row.level).scene.controller);
  needs.add(controller, K::Behaviour, controller);
  needs.add("click", K::Audio);
  for (const std::string_view chime : kAwardChimes) needs.add(std::string(chime), K::Audio);
  // Object names count from 1 and the schedule from 0. For k = 2 the scene needs the prefix
  // followed by "2", with sprite and collider, and by "2a", with a sprite; the cue read is
  // schedule[1].
  for (std::size_t k = 1; k <= row.schedule.size(); ++k) {
    const std::string name = std::string(row.prefix) + std::to_string(k);
    needs.add(name, K::Sprite);
    needs.add(name, K::Collider);
    needs.add(name + "a", K::Sprite);
    const PlacementCue& cue = row.schedule[k - 1];
    needs.add("task" + std::to_string(cue.sound), K::Audio);
    needs.add("Particle" + std::to_string(cue.particles), K::Particles);
    if (cue.with_particle33) needs.add("Particle33", K::Particles);
  }
}

}  // namespace

std::vector<Requirement> tool_requirements(int level) {
  const LevelScene& scene = level_data(level).scene;
  ToolNeeds needs;
  needs.add("Arrow", K::Sprite);
  trash_needs(needs, level);
  mop_needs(needs, scene);
  net_needs(needs, scene);
  vacuum_needs(needs, scene);
  replacement_needs(needs, scene);
  return needs.take();
}

}  // namespace game
