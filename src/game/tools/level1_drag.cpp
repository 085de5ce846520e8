/*
 * Drags a piece of trash and tests it against its level's bin at each drag step, so acceptance
 * needs no release. The press looks the level up by the piece's tag, while the drag, the release
 * and the drop place look it up by name; either lookup may find nothing, and the piece then only
 * follows the pointer. A release without acceptance puts the piece back.
 */
#include "game/tools/level1_drag.hpp"

#include "game/effects/attention_effects.hpp"
#include "game/state/award_chime.hpp"
#include "game/state/scene_access.hpp"
#include "game/tools/trash_levels.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

namespace {
constexpr float kLandingScale = 1;
constexpr float kLandingScaleSeconds = 0.4f;
}  // namespace

void Level1Drag::on_pointer_down() {
  grip();
  if (const TrashLevel* level = trash_level_of_tag(object().tag())) {
    downArrow(level->arrow.x, level->arrow.y);
    set_own_sorting_order(kHeldTrashOrder);
    show(engine(), "Arrow");
    play_sound(engine(), "trashS");
    pause_tweens();
  }
  // Raised even when the tag matches no level.
  ActionDownEvent.raise();
}

void Level1Drag::on_pointer_drag() {
  follow(kDragDepth);
  if (const TrashLevel* level = trash_level_of_name(object().name())) {
    const platform::Vec3 p = object().position();
    if (level->bin.contains(p.x, p.y)) accept(*level);
  }
  ActionMoveEvent.raise();
}

void Level1Drag::accept(const TrashLevel& level) {
  platform::Engine& eng = engine();
  platform::GameObject& piece = object();
  eng.log().info("in req");
  // The steps below, and the event raised by on_pointer_drag afterwards, still use this behaviour,
  // so the removal has to leave it usable until the hook returns.
  piece.remove(*this);
  set_color(eng, "Arrow", platform::Color::black(0));
  if (auto* pulse = piece.find<ScaleBtnEffect>()) piece.remove(*pulse);
  if (auto* collider = piece.find<platform::Collider>()) piece.remove(*collider);
  platform::GameObject& basket = eng.object("Basket");
  // Has to come before the landing position is set, because that position is local to the piece's
  // parent.
  if (!basket.is_stand_in()) piece.set_parent(&basket, true);
  play_award_chime(eng);
  play_particles(eng, "Particle3");
  play_particles(eng, "Particle33");
  piece.set_local_position({level.landing.x, level.landing.y, 0});
  eng.tweens().start(piece, {.kind = platform::TweenKind::Scale,
                             .x = kLandingScale,
                             .y = kLandingScale,
                             .duration = kLandingScaleSeconds,
                             .ease = platform::Ease::Linear});
  set_own_sorting_order(level.landed_sorting_order);
  // Comes last, so the controller receives a piece that is already in place, without its collider
  // and at its landed sorting order.
  level.land(eng.object(level.controller), piece);
}

std::vector<platform::Vec2> Level1Drag::drop_places() const {
  const TrashLevel* level = trash_level_of_name(object().name());
  if (level == nullptr) return {};
  const OpenRect& bin = level->bin;
  // The midpoint of each side: a bin from x 1 to 3 and y -2 to 0 gives (2, -1).
  return {{(bin.x_min + bin.x_max) / 2, (bin.y_min + bin.y_max) / 2}};
}

void Level1Drag::on_pointer_up() {
  show_cursor();
  // A piece whose name matches no level stays where it was let go.
  if (trash_level_of_name(object().name()) != nullptr) {
    object().set_position(position);
    set_color(engine(), "Arrow", platform::Color::black(0));
    set_own_sorting_order(sortingOrder);
    resume_tweens();
  }
  ActionUpEvent.raise();
}

}  // namespace game
