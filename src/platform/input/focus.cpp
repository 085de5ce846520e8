#include "platform/input/focus.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/behaviour.hpp"
#include "platform/core/scene_tree.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/buttons.hpp"

namespace platform {

namespace {

using Key = InputEvent::Key;

/// Targets whose centres differ by less than this in height share a row.
constexpr float kRowHeight = 0.5f;
/// A carried object moves this far per press of an arrow key (world units)...
constexpr float kCarryStep = 0.25f;
/// ...and this fast while the key is held (world units per second).
constexpr float kCarrySpeed = 3.0f;

struct Direction {
  Key key = Key::None;
  Vec2 world;
};
constexpr Direction kDirections[] = {
    {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};

const Collider* live_collider(const GameObject& object) {
  const Collider* collider = object.find<Collider>();
  return collider != nullptr && collider->enabled() ? collider : nullptr;
}

bool drags(const GameObject& object) {
  // behaviours() hands out a fresh list: keep one, so begin and end belong to it.
  const std::vector<Behaviour*> behaviours = object.behaviours();
  return std::any_of(behaviours.begin(), behaviours.end(),
                     [](const Behaviour* b) { return b->is_live() && b->moves_with_pointer(); });
}

bool pressable(const GameObject& object) {
  const auto* tap = object.find<TapButton>();
  const auto* ui = object.find<UIButton>();
  return (tap != nullptr && tap->enabled()) || (ui != nullptr && ui->interactable());
}

Vec2 centre_of(const GameObject& object) {
  const Collider* collider = live_collider(object);
  return collider != nullptr ? hit_area(*collider).centre
                             : Vec2{object.position().x, object.position().y};
}

}  // namespace

bool Focus::focusable(const GameObject& object) const {
  if (object.removed() || !object.active_in_hierarchy() || live_collider(object) == nullptr) {
    return false;
  }
  if (!pressable(object) && !drags(object)) return false;
  const Vec2 centre = centre_of(object);
  return camera_.in_view(centre) && pointer_.topmost_at(centre) == &object;
}

std::vector<GameObject*> Focus::targets() const {
  std::vector<GameObject*> found;
  tree_.for_each_object([&](GameObject& object) {
    if (focusable(object)) found.push_back(&object);
  });
  std::sort(found.begin(), found.end(), [](const GameObject* a, const GameObject* b) {
    const Vec2 pa = centre_of(*a);
    const Vec2 pb = centre_of(*b);
    const float row_a = std::round(-pa.y / kRowHeight);
    const float row_b = std::round(-pb.y / kRowHeight);
    if (row_a != row_b) return row_a < row_b;
    return pa.x < pb.x;
  });
  return found;
}

GameObject* Focus::focused() const {
  GameObject* object = tree_.find_object(focused_);
  return object != nullptr && !object->removed() && object->active_in_hierarchy() ? object
                                                                                  : nullptr;
}

std::optional<HitArea> Focus::ring() const {
  const GameObject* object = focused();
  if (object == nullptr) return std::nullopt;
  return hit_area(*live_collider(*object));
}

void Focus::reset() {
  focused_ = kNoObject;
  held_ = kNoObject;
}

Vec2 Focus::centre_on_screen(const GameObject& object) const {
  const Vec2 c = centre_of(object);
  const Vec3 s = camera_.world_to_screen({c.x, c.y, 0});
  return {s.x, s.y};
}

void Focus::move(int by) {
  const std::vector<GameObject*> all = targets();
  if (all.empty()) {
    focused_ = kNoObject;
    return;
  }
  const auto at = std::find(all.begin(), all.end(), tree_.find_object(focused_));
  const auto count = static_cast<long>(all.size());
  long index = by > 0 ? 0 : count - 1;
  if (at != all.end()) index = ((at - all.begin()) + by + count) % count;
  focused_ = all[static_cast<std::size_t>(index)]->id();
}

void Focus::press(const Deliver& deliver) {
  GameObject* object = focused();
  if (object == nullptr) return;
  const Vec2 at = centre_on_screen(*object);
  deliver({.kind = InputEvent::Kind::PointerDown, .screen = at});
  if (drags(*object)) {
    held_ = object->id();
    carried_ = at;
    return;
  }
  deliver({.kind = InputEvent::Kind::PointerUp, .screen = at});
}

void Focus::carry(double dt, const Deliver& deliver) {
  GameObject* object = tree_.find_object(held_);
  // Taken out of play while carried (trash in the bin): let go of the pointer.
  if (object == nullptr || object->removed() || !drags(*object) ||
      input_.key_pressed_this_frame(Key::Enter)) {
    deliver({.kind = InputEvent::Kind::PointerUp, .screen = carried_});
    held_ = kNoObject;
    return;
  }
  Vec2 way{};
  for (const Direction& d : kDirections) {
    float distance = 0;
    if (input_.key_pressed_this_frame(d.key)) {
      distance = kCarryStep;
    } else if (input_.key_held(d.key)) {
      distance = kCarrySpeed * static_cast<float>(dt);
    }
    way = {way.x + d.world.x * distance, way.y + d.world.y * distance};
  }
  if (way.x == 0 && way.y == 0) return;
  const float pixels = camera_.pixels_per_unit();
  carried_ = {carried_.x + way.x * pixels, carried_.y - way.y * pixels};
  deliver({.kind = InputEvent::Kind::PointerMove, .screen = carried_});
}

void Focus::step(double dt, const Deliver& deliver) {
  if (held_ != kNoObject) {
    carry(dt, deliver);
    return;
  }
  const bool back = input_.key_pressed_this_frame(Key::Left) ||
                    input_.key_pressed_this_frame(Key::Up) ||
                    input_.key_pressed_with_shift(Key::Tab);
  const bool forward = !back && (input_.key_pressed_this_frame(Key::Right) ||
                                 input_.key_pressed_this_frame(Key::Down) ||
                                 input_.key_pressed_this_frame(Key::Tab));
  if (back) move(-1);
  if (forward) move(1);
  if (input_.key_pressed_this_frame(Key::Enter) || input_.key_pressed_this_frame(Key::Space)) {
    press(deliver);
  }
}

}  // namespace platform
