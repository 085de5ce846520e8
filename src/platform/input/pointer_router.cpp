/*
 * Turns pointer presses and releases into calls on scene objects, using collider hits at the
 * pointer's world position. A press picks one target and remembers its id; drag and release look
 * that id up again instead of searching under the pointer, so one gesture keeps one target.
 */
#include "platform/input/pointer_router.hpp"

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_tree.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/buttons.hpp"

namespace platform {

void PointerRouter::handle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
      press(event.screen);
      break;
    case InputEvent::Kind::PointerUp:
      release(event.screen);
      break;
    // Moves need no work here: drag reads the held state from the input, not from move events.
    default:
      break;
  }
}

Vec2 PointerRouter::to_world(Vec2 screen) const {
  const Vec3 w = camera_.screen_to_world({screen.x, screen.y, 0});
  return {w.x, w.y};
}

int PointerRouter::sorting_order(const GameObject& object) {
  if (const auto* s = object.find<Sprite>()) return s->sorting_order;
  if (const auto* t = object.find<TextMesh>()) return t->sorting_order;
  return 0;
}

GameObject* PointerRouter::topmost_at(Vec2 world) const {
  GameObject* best = nullptr;
  for (Collider* c : physics_.colliders_at(world)) {
    GameObject& o = c->object();
    if (o.removed()) continue;
    if (best == nullptr) {
      best = &o;
      continue;
    }
    const int order = sorting_order(o);
    const int best_order = sorting_order(*best);
    // On equal orders the higher id wins, so the result does not depend on the order of the hits.
    // Orders 2 and 2 with ids 7 and 9 give 9.
    if (order > best_order || (order == best_order && o.id() > best->id())) best = &o;
  }
  return best;
}

bool PointerRouter::over(const GameObject& object, Vec2 screen) const {
  for (Collider* c : physics_.colliders_at(to_world(screen))) {
    if (&c->object() == &object) return true;
  }
  return false;
}

void PointerRouter::press(Vec2 screen) {
  GameObject* target = topmost_at(to_world(screen));
  // Set before the callbacks, so they already see this object in pressed(); a press on empty space
  // clears it.
  pressed_ = target != nullptr ? target->id() : kNoObject;
  if (target == nullptr) return;
  for (Behaviour* b : target->behaviours()) {
    if (b->is_live()) b->on_pointer_down();
  }
}

void PointerRouter::drag() {
  GameObject* target = tree_.find_object(pressed_);
  if (target == nullptr || target->removed() || !input_.pointer_held()) return;
  for (Behaviour* b : target->behaviours()) {
    if (b->is_live()) b->on_pointer_drag();
  }
}

GameObject* PointerRouter::end_press() {
  GameObject* target = tree_.find_object(pressed_);
  // Cleared before the callbacks, so a cancel made from on_pointer_up no longer finds this object
  // and sends no second release.
  pressed_ = kNoObject;
  if (target == nullptr || target->removed()) return nullptr;
  for (Behaviour* b : target->behaviours()) {
    if (b->is_live()) b->on_pointer_up();
  }
  return target;
}

void PointerRouter::cancel() {
  end_press();
}

void PointerRouter::release(Vec2 screen) {
  GameObject* target = end_press();
  // The on_pointer_up calls may have removed or deactivated the target, so its state is checked
  // again before a button fires.
  if (target == nullptr || target->removed() || !target->active_in_hierarchy() ||
      !over(*target, screen))
    return;
  if (auto* tap = target->find<TapButton>(); tap != nullptr && tap->enabled()) tap->click();
  if (auto* ui = target->find<UIButton>(); ui != nullptr && ui->interactable()) ui->click();
}

}  // namespace platform
