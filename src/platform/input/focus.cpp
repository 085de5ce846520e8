#include "platform/input/focus.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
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
/// ...and this fast once the key has been held a while (world units per second).
constexpr float kCarrySpeed = 3.0f;

struct Direction {
  Key key = Key::None;
  Vec2 world;
};
constexpr Direction kDirections[] = {
    {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};

// A disabled collider counts as none, so callers need only test for null.
const Collider* live_collider(const GameObject& object) {
  const Collider* collider = object.find<Collider>();
  return collider != nullptr && collider->enabled() ? collider : nullptr;
}

/// Whether a live behaviour of the object says so.
bool any_live(const GameObject& object, bool (Behaviour::*says)() const) {
  // behaviours() hands out a fresh list: keep one, so begin and end belong to it.
  const std::vector<Behaviour*> behaviours = object.behaviours();
  return std::any_of(behaviours.begin(), behaviours.end(),
                     [says](const Behaviour* b) { return b->is_live() && (b->*says)(); });
}

bool drags(const GameObject& object) {
  return any_live(object, &Behaviour::moves_with_pointer);
}

bool works_while_held(const GameObject& object) {
  return any_live(object, &Behaviour::works_while_held);
}

bool pressable(const GameObject& object) {
  const auto* tap = object.find<TapButton>();
  const auto* ui = object.find<UIButton>();
  return (tap != nullptr && tap->enabled()) || (ui != nullptr && ui->interactable());
}

bool kept_for_round_end(const GameObject& object) {
  const auto* tap = object.find<TapButton>();
  return tap != nullptr && tap->scan_at_round_end;
}

Vec2 centre_of(const GameObject& object) {
  const Collider* collider = live_collider(object);
  return collider != nullptr ? hit_area(*collider).centre
                             : Vec2{object.position().x, object.position().y};
}

}  // namespace

bool Focus::Order::operator<(const Order& other) const {
  if (round_end != other.round_end) return other.round_end;
  if (row != other.row) return row < other.row;
  return x < other.x;
}

Focus::Order Focus::order_of(const GameObject& object) const {
  const Vec2 centre = centre_of(object);
  return {.round_end = scanning_ && kept_for_round_end(object),
          .row = std::round(-centre.y / kRowHeight),
          .x = centre.x};
}

bool Focus::inside_kept_root(const GameObject& object) const {
  const GameObject* root = tree_.find_object(inside_);
  if (root == nullptr || root->removed() || !root->active_in_hierarchy()) return true;
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (o == root) return true;
  }
  return false;
}

bool Focus::focusable(const GameObject& object) const {
  if (object.removed() || !object.active_in_hierarchy() || live_collider(object) == nullptr) {
    return false;
  }
  if (!pressable(object) && !drags(object)) return false;
  if (!inside_kept_root(object)) return false;
  const Vec2 centre = centre_of(object);
  return camera_.in_view(centre) && pointer_.topmost_at(centre) == &object;
}

std::vector<GameObject*> Focus::targets() const {
  std::vector<GameObject*> found;
  tree_.for_each_object([&](GameObject& object) {
    if (focusable(object)) found.push_back(&object);
  });
  std::stable_sort(found.begin(), found.end(), [this](const GameObject* a, const GameObject* b) {
    return order_of(*a) < order_of(*b);
  });
  return found;
}

GameObject* Focus::focused() const {
  GameObject* object = tree_.find_object(focused_);
  if (object == nullptr || object->removed()) return nullptr;
  // A held object keeps the focus even where focusable() would refuse it, such as while it is
  // carried beneath something else.
  if (focused_ == held_) return object;
  return focusable(*object) ? object : nullptr;
}

GameObject* Focus::held() const {
  GameObject* object = tree_.find_object(held_);
  return object != nullptr && !object->removed() ? object : nullptr;
}

std::optional<Vec2> Focus::offered_place() const {
  if (!scanning_ || held_ == kNoObject || places_.empty()) return std::nullopt;
  return places_[offered_];
}

std::optional<HitArea> Focus::ring() const {
  const GameObject* object = focused();
  const Collider* collider = object != nullptr ? live_collider(*object) : nullptr;
  if (collider == nullptr) return std::nullopt;
  HitArea area = hit_area(*collider);
  // A place is where the object's position goes; adding grip_ turns it into the centre of its
  // collider, which the ring surrounds.
  if (const auto place = offered_place()) area.centre = {place->x + grip_.x, place->y + grip_.y};
  return area;
}

void Focus::set_scanning(bool on) {
  scanning_ = on;
  resting_ = false;
  idle_rounds_ = 0;
  restart_scan_clock_for_new_screen();
}

void Focus::reset() {
  focused_ = kNoObject;
  slot_.reset();
  inside_ = kNoObject;
  forget_held();
  idle_rounds_ = 0;
  resting_ = false;
  restart_scan_clock_for_new_screen();
}

void Focus::forget_held() {
  held_ = kNoObject;
  places_.clear();
  keyed_at_.reset();
  letting_go_ = false;
  at_place_ = false;
  returning_to_.reset();
  restart_scan_clock();
}

void Focus::restart_scan_clock() {
  scan_clock_ = 0;
  dwell_ = scan_seconds_;
}

void Focus::restart_scan_clock_for_new_screen() {
  scan_clock_ = 0;
  // A slow scan chosen for a child already gives a long first look.
  dwell_ = std::max(kFirstScanSeconds, scan_seconds_);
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
  if (at != all.end()) {
    index = ((at - all.begin()) + by + count) % count;
    // Scanning: a round without a press ends each time the ring wraps.
    if (by > 0 && index == 0 && ++idle_rounds_ >= kIdleRounds && scanning_) resting_ = true;
  }
  focused_ = all[static_cast<std::size_t>(index)]->id();
}

void Focus::go_on_from_slot() {
  const std::vector<GameObject*> all = targets();
  if (all.empty()) return;
  auto next = all.begin();
  if (slot_) {
    next = std::find_if(all.begin(), all.end(),
                        [&](const GameObject* o) { return !(order_of(*o) < *slot_); });
    if (next == all.end()) next = all.begin();
  }
  focused_ = (*next)->id();
}

void Focus::press(const Deliver& deliver) {
  GameObject* object = focused();
  if (object == nullptr) return;
  idle_rounds_ = 0;
  restart_scan_clock();
  const Vec2 at = centre_on_screen(*object);
  deliver({.kind = InputEvent::Kind::PointerDown, .screen = at});
  if (drags(*object)) {
    pick_up(*object, at);
    return;
  }
  deliver({.kind = InputEvent::Kind::PointerUp, .screen = at});
}

void Focus::pick_up(const GameObject& object, Vec2 at) {
  held_ = object.id();
  carried_ = at;
  const Vec3 home = object.position();
  home_ = {home.x, home.y};
  const Vec2 centre = centre_of(object);
  // With the object at (2, 1) and its collider's centre at (2, 1.5), the grip is (0, 0.5), so a
  // place at (5, 3) puts the pointer at (5, 3.5).
  grip_ = {centre.x - home.x, centre.y - home.y};
  offered_ = 0;
  refresh_places();
}

void Focus::refresh_places() {
  places_.clear();
  if (const GameObject* object = held()) {
    for (const Behaviour* b : object->behaviours()) {
      if (!b->is_live()) continue;
      const std::vector<Vec2> own = b->drop_places();
      places_.insert(places_.end(), own.begin(), own.end());
    }
  }
  // Home always goes last: the list is then never empty, so size() - 1 below cannot wrap round,
  // and put_at_offered() knows home by its index.
  places_.push_back(home_);
  // A place that went (a spot cleaned) hands its turn to the one after it.
  offered_ = std::min(offered_, places_.size() - 1);
}

void Focus::point_at(Vec2 world, const Deliver& deliver) {
  const Vec3 s = camera_.world_to_screen({world.x + grip_.x, world.y + grip_.y, 0});
  carried_ = {s.x, s.y};
  deliver({.kind = InputEvent::Kind::PointerMove, .screen = carried_});
}

void Focus::put_at_offered(const GameObject& object, Vec2 place, const Deliver& deliver) {
  restart_scan_clock();
  const bool home = offered_ + 1 == places_.size();
  if (home || !works_while_held(object)) {
    point_at(place, deliver);
    letting_go_ = true;
    return;
  }
  if (at_place_) {
    // Off every place for a frame, so the object arrives at this one anew.
    point_at(home_, deliver);
    returning_to_ = place;
    return;
  }
  point_at(place, deliver);
  at_place_ = true;
}

void Focus::let_go(const Deliver& deliver) {
  deliver({.kind = InputEvent::Kind::PointerUp, .screen = carried_});
  forget_held();
}

void Focus::tab_to_place(int by, const GameObject& object, const Deliver& deliver) {
  const std::size_t count = places_.size();
  // The place the object sits at may have gone (a spot cleaned): the one that
  // took its turn is then the next one.
  const bool still_there = keyed_at_ && places_[offered_] == *keyed_at_;
  if (by < 0) {
    offered_ = (offered_ + count - 1) % count;
  } else if (still_there) {
    offered_ = (offered_ + 1) % count;
  }
  keyed_at_ = places_[offered_];
  at_place_ = false;
  if (offered_ + 1 < count && works_while_held(object)) {
    put_at_offered(object, places_[offered_], deliver);
    return;
  }
  point_at(places_[offered_], deliver);
}

Vec2 Focus::arrow_way(double dt) {
  Vec2 way{};
  for (std::size_t i = 0; i < std::size(kDirections); ++i) {
    const Direction& d = kDirections[i];
    double& held_for = arrow_held_.at(i);
    float distance = 0;
    if (input_.key_pressed_this_frame(d.key)) {
      held_for = 0;
      distance = kCarryStep;
    } else if (input_.key_held(d.key)) {
      // Like a system's key repeat: a short press is one step, a long one glides.
      const double before = held_for;
      held_for += dt;
      distance = kCarrySpeed *
                 static_cast<float>(std::max(0.0, held_for - std::max(before, kRepeatDelay)));
    } else {
      held_for = 0;
    }
    way = {way.x + d.world.x * distance, way.y + d.world.y * distance};
  }
  return way;
}

void Focus::carry(double dt, const Deliver& deliver) {
  const GameObject* object = held();
  // Taken out of play while carried (trash in the bin): let go of the pointer.
  if (object == nullptr || !drags(*object) || letting_go_) {
    let_go(deliver);
    return;
  }
  if (returning_to_) {
    point_at(*returning_to_, deliver);
    returning_to_.reset();
    at_place_ = true;
    return;
  }
  const bool acting =
      input_.key_pressed_this_frame(Key::Enter) || input_.key_pressed_this_frame(Key::Space);
  if (acting) {
    if (const auto place = scanning_ ? offered_place() : keyed_at_) {
      put_at_offered(*object, *place, deliver);
    } else {
      let_go(deliver);
    }
    return;
  }
  if (input_.key_pressed_this_frame(Key::Tab)) {
    tab_to_place(input_.key_pressed_with_shift(Key::Tab) ? -1 : 1, *object, deliver);
    return;
  }
  const Vec2 way = arrow_way(dt);
  if (way.x == 0 && way.y == 0) return;
  at_place_ = false;
  keyed_at_.reset();
  const float pixels = camera_.pixels_per_unit();
  carried_ = {carried_.x + way.x * pixels, carried_.y - way.y * pixels};
  deliver({.kind = InputEvent::Kind::PointerMove, .screen = carried_});
}

bool Focus::scan_tick(double dt) {
  if (!scanning_ || resting_) return false;
  scan_clock_ += dt;
  if (scan_clock_ < dwell_) return false;
  scan_clock_ -= dwell_;
  dwell_ = scan_seconds_;
  if (on_scan_step_) on_scan_step_();
  return true;
}

void Focus::step_held(double dt, const Deliver& deliver) {
  refresh_places();
  // As below: a press lands on the place the ring shows, not the next one.
  const bool acting =
      input_.key_pressed_this_frame(Key::Enter) || input_.key_pressed_this_frame(Key::Space);
  if (!acting && scan_tick(dt) && !places_.empty()) offered_ = (offered_ + 1) % places_.size();
  carry(dt, deliver);
}

void Focus::step_free(double dt, const Deliver& deliver) {
  const bool back = input_.key_pressed_this_frame(Key::Left) ||
                    input_.key_pressed_this_frame(Key::Up) ||
                    input_.key_pressed_with_shift(Key::Tab);
  const bool forward = !back && (input_.key_pressed_this_frame(Key::Right) ||
                                 input_.key_pressed_this_frame(Key::Down) ||
                                 input_.key_pressed_this_frame(Key::Tab));
  bool pressing =
      input_.key_pressed_this_frame(Key::Enter) || input_.key_pressed_this_frame(Key::Space);
  if (pressing && resting_) {
    // A switch pressed after a rest only wakes the scan, so nothing happens by surprise.
    resting_ = false;
    idle_rounds_ = 0;
    restart_scan_clock();
    pressing = false;
  }
  // The scan's own step waits while a key acts, so a press lands where the ring was.
  const bool scanned = !back && !pressing && scan_tick(dt);
  if (back) move(-1);
  if (forward || scanned) move(1);
  if (pressing) press(deliver);
}

void Focus::step(double dt, const Deliver& deliver) {
  if (held_ != kNoObject) {
    step_held(dt, deliver);
  } else {
    keep_on_a_target();
    step_free(dt, deliver);
  }
  if (held_ != kNoObject) return;
  // After this frame's keys too, so a piece the bin took is not left with the ring.
  keep_on_a_target();
  if (const GameObject* object = focused()) slot_ = order_of(*object);
}

void Focus::keep_on_a_target() {
  // What had the focus went away: the focus goes on from its place, and
  // scanning never shows an empty step (a new screen starts on its first target).
  if (focused() == nullptr && (focused_ != kNoObject || scanning_)) go_on_from_slot();
}

}  // namespace platform
