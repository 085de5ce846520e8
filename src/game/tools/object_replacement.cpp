/*
 * Checks at each drag step whether the object has reached its marker, and places it right there
 * without waiting for a release. A placement raises the level's counter in GameManager, and that
 * count then picks the sound and particles and decides what the level controller does next. The
 * level's row supplies the counter, the cues and the final step, so the classes differ only in the
 * row they select. An object let go too early returns to the place noted in start.
 */
#include "game/tools/object_replacement.hpp"

#include "game/controller/level_controller.hpp"
#include "game/level_data/level_table.hpp"
#include "game/state/award_chime.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/scene_access.hpp"
#include "game/state/scoring.hpp"
#include "game/tools/drag_motion.hpp"
#include "game/tools/replacement_levels.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/sprite.hpp"
#include "platform/services/display.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

namespace {
constexpr int kPlacementPoints = 10;
constexpr int kPlacedOrder = 0;
}  // namespace

// Holds a reference to the row, which must outlive this behaviour.
ObjectReplacement::ObjectReplacement(int level) : level_(replacement_level(level)) {}

std::string ObjectReplacement::marker_name() const {
  // An object named "Cup" has the marker "Cupa".
  return object().name() + "a";
}

void ObjectReplacement::start() {
  // Read once, before any drag, so each release returns to the original place and order however
  // often the object is picked up.
  pos = object().position();
  sortOrder = object().get<platform::Sprite>().sorting_order;
}

void ObjectReplacement::on_pointer_down() {
  offset = grip_offset(object());
  set_color(engine(), marker_name(), platform::Color::white(kMarkerHintAlpha));
  engine().tweens().pause_all(object());
  object().get<platform::Sprite>().sorting_order = kHeldOrder;
  play_sound(engine(), "click");
  ActionDownEvent.raise();
}

void ObjectReplacement::on_pointer_drag() {
  follow_pointer(object(), offset, 0);
  // May place the object and mark it for destruction. That takes effect at the end of the frame,
  // so the event below can still be raised.
  place_sprites(object().name(), marker_name());
  ActionMoveEvent.raise();
}

void ObjectReplacement::on_pointer_up() {
  engine().display().set_cursor_visible(true);
  // Reached only by an object that was not placed, so the hint goes away again; a placed object's
  // marker stays visible.
  hide(engine(), marker_name());
  engine().tweens().resume_all(object());
  object().get<platform::Sprite>().sorting_order = sortOrder;
  object().set_position(pos);
  ActionUpEvent.raise();
}

std::vector<platform::Vec2> ObjectReplacement::drop_places() const {
  const platform::GameObject& marker = engine().object(marker_name());
  // Without a marker there is no place to offer.
  if (marker.is_stand_in()) return {};
  const platform::Vec3 at = marker.position();
  return {{at.x, at.y}};
}

void ObjectReplacement::place_sprites(const std::string& first_object,
                                      const std::string& second_object) {
  platform::Engine& eng = engine();
  platform::GameObject& dragged = eng.object(first_object);
  platform::GameObject& marker = eng.object(second_object);
  if (dragged.is_stand_in() || marker.is_stand_in()) return;
  const platform::Vec3 a = dragged.position();
  const platform::Vec3 b = marker.position();
  // The bounds are strict and cover a square, not a circle: with the marker at (2, 1), x must lie
  // between 1.6 and 2.4 and y between 0.6 and 1.4. Depth plays no part.
  const bool in_place = a.x > b.x - kPlaceTolerance && a.y > b.y - kPlaceTolerance &&
                        a.x < b.x + kPlaceTolerance && a.y < b.y + kPlaceTolerance;
  if (!in_place) return;

  // Made fully transparent at once, since the object itself remains until the frame ends.
  dragged.get<platform::Sprite>().color = platform::Color::white(0);
  show(eng, second_object);

  GameManager& state = GameManager::Instance(eng);
  award_points(eng, kPlacementPoints, {b.x, b.y});
  // The row names which GameManager counter to raise. The new value includes this placement, so it
  // counts from 1.
  const int placed = ++(state.*level_.placed);

  play_award_chime(eng);
  // The first placement reads entry 0 of the schedule. A count beyond the schedule's end plays no
  // cue, which keeps the index in range.
  if (static_cast<std::size_t>(placed) <= level_.schedule.size()) {
    const PlacementCue& cue = level_.schedule[static_cast<std::size_t>(placed - 1)];
    play_sound(eng, "task" + std::to_string(cue.sound));
    play_particles(eng, "Particle" + std::to_string(cue.particles));
    if (cue.with_particle33) play_particles(eng, "Particle33");
  }
  after_placement(placed);

  if (level_.logs_counters) {
    eng.log().info(" Arrangments Number Counter 1 =  " + std::to_string(state.*level_.released));
    eng.log().info(" Arrangments Number Counter 2 =  " + std::to_string(state.*level_.placed));
  }
  dragged.get<platform::Sprite>().sorting_order = kPlacedOrder;
  hide(eng, "Arrow");
  // Out of play: the object and its behaviours go at the end of the frame,
  // so no release reaches it.
  eng.destroy(dragged);
}

void ObjectReplacement::after_placement(int placed) {
  // The schedule has one cue per object, so its length is also the number of objects to place.
  // With three cues, counts 1 and 2 release another object, count 3 runs the row's final step and
  // count 4 does nothing.
  const int objects = static_cast<int>(level_.schedule.size());
  if (placed > objects) return;
  platform::GameObject& holder = engine().object(level_data(level_.level).scene.controller);
  auto* controller = holder.find<LevelController>();
  if (controller == nullptr) {
    if (!holder.is_stand_in()) engine().report_missing(holder.name() + ": level controller");
    return;
  }
  if (placed < objects) {
    controller->ReplacObject();
    return;
  }
  switch (level_.after_last) {
    case AfterLastPlacement::PipeCome:
      controller->PipeCome();
      break;
    case AfterLastPlacement::NextCome:
      controller->NextCome();
      break;
    case AfterLastPlacement::Nothing:
      break;
  }
}

}  // namespace game
