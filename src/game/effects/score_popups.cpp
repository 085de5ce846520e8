/*
 * Animates a pool of badges whose position and size follow from each badge's age alone. Start-up
 * fills the pool from the children and hides them through alpha; showing points claims the next
 * slot, and the per-frame update ages the badges in flight until they arrive and are hidden again.
 * Only the panel's bump is handed to the tween system.
 */
#include "game/effects/score_popups.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

namespace {
constexpr std::string_view kTargetField = "target";

// A badge rises over the place for a moment, then flies to the score.
constexpr double kRiseSeconds = 0.55;
constexpr double kFlySeconds = 0.6;
constexpr float kRiseHeight = 0.7f;
/// It pops up from this size and shrinks to it again on arrival.
constexpr float kSmallest = 0.55f;
/// Badges won at nearly the same place and moment are stacked this far apart.
constexpr float kStackGap = 0.5f;
constexpr double kStackSeconds = 0.3;
/// The score panel's bump when a badge arrives.
constexpr float kBumpScale = 1.15f;
constexpr float kBumpSeconds = 0.3f;

float ease_out(float t) {
  return 1 - (1 - t) * (1 - t);
}
float ease_in(float t) {
  return t * t;
}

// Reaches the object's own sprite and the texts of its direct children; anything deeper keeps its
// alpha.
void set_alpha(platform::GameObject& object, float alpha) {
  if (auto* sprite = object.find<platform::Sprite>()) sprite->color.a = alpha;
  for (platform::GameObject* child : object.children()) {
    if (auto* text = child->find<platform::TextMesh>()) text->color.a = alpha;
  }
}
}  // namespace

void ScorePopups::read_fields(platform::FieldReader& fields) {
  target = fields.object(kTargetField);
}

void ScorePopups::start() {
  for (platform::GameObject* child : object().children()) {
    badges_.push_back({platform::Ref<platform::GameObject>(child)});
    set_alpha(*child, 0);
  }
}

void ScorePopups::show(int points, platform::Vec2 where) {
  if (badges_.empty()) return;
  // A badge still rising near here moves this one up, so both can be read.
  for (const Badge& other : badges_) {
    // The flying flag covers the rise as well, so the age test is what limits stacking to badges
    // shown within the last 0.3 s.
    if (other.object.get() == nullptr || other.flying || other.age > kStackSeconds) continue;
    // Each comparison uses the point as already moved: with badges at y 2.0 and then 2.5 in the
    // pool, a new one at 2.0 goes to 2.5 and on to 3.0.
    if (std::abs(other.from.x - where.x) < kStackGap &&
        std::abs(other.from.y - where.y) < kStackGap) {
      where.y = other.from.y + kStackGap;
    }
  }
  // Slots are taken in strict turn without asking whether they are free, so when wins outnumber
  // badges the one shown longest ago restarts here. The index advances before the null check, so a
  // destroyed badge costs one popup and does not block the next.
  Badge& badge = badges_[next_];
  next_ = (next_ + 1) % badges_.size();
  platform::GameObject* object = badge.object.get();
  if (object == nullptr) return;
  badge.from = where;
  badge.age = 0;
  badge.flying = true;
  for (platform::GameObject* child : object->children()) {
    if (auto* text = child->find<platform::TextMesh>())
      text->text = std::string("+").append(std::to_string(points));
  }
  set_alpha(*object, 1);
  // Age 0 puts the badge at its starting point and smallest size now, so it is not left visible
  // where its last flight ended.
  place(badge);
}

void ScorePopups::update() {
  for (Badge& badge : badges_) {
    if (!badge.flying) continue;
    badge.age += engine().time().delta;
    place(badge);
  }
}

void ScorePopups::place(Badge& badge) {
  platform::GameObject* object = badge.object.get();
  if (object == nullptr) return;
  const platform::Vec2 top{badge.from.x, badge.from.y + kRiseHeight};
  platform::Vec2 at = top;
  float size = 1;
  if (badge.age < kRiseSeconds) {
    const float t = static_cast<float>(badge.age / kRiseSeconds);
    at.y = badge.from.y + kRiseHeight * ease_out(t);
    // Growth runs at twice the pace of the rise, so full size is reached at t = 0.5, about 0.28 s
    // in.
    size = kSmallest + (1 - kSmallest) * ease_out(std::min(1.0f, 2 * t));
  } else {
    // At age 0.85 t is 0.5: the badge has covered a quarter of the way (0.5 squared) and its size
    // is 0.775. The cap at 1 makes a long frame land exactly on the end.
    const float t = std::min(1.0f, static_cast<float>((badge.age - kRiseSeconds) / kFlySeconds));
    platform::Vec2 end = top;
    // Looked up on each frame of the flight, so a moving score is followed; without a target the
    // badge shrinks where its rise ended.
    if (const platform::GameObject* score = target.get_or_report(*this, kTargetField)) {
      end = {score->position().x, score->position().y};
    }
    at = {top.x + (end.x - top.x) * ease_in(t), top.y + (end.y - top.y) * ease_in(t)};
    size = 1 - (1 - kSmallest) * t;
    if (t >= 1) {
      // Clearing the flag keeps the update from placing this badge again, so each arrival bumps
      // the panel once.
      badge.flying = false;
      set_alpha(*object, 0);
      bump_target();
    }
  }
  object->set_position({at.x, at.y, 0});
  object->set_local_scale({size, size, 1});
}

void ScorePopups::bump_target() {
  platform::GameObject* score = target.get();
  platform::GameObject* panel = score != nullptr ? score->parent() : nullptr;
  if (panel == nullptr) return;
  engine().tweens().start(*panel, {.kind = platform::TweenKind::Scale,
                                   .x = kBumpScale,
                                   .y = kBumpScale,
                                   .duration = kBumpSeconds,
                                   .ease = platform::Ease::Punch});
}

}  // namespace game
