#include "platform/core/game_object.hpp"

#include <algorithm>

#include "platform/base/log.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/scene_tree.hpp"

namespace platform {

SceneTree& Component::tree() const {
  return owner_->tree();
}

const Services& Component::services() const {
  return owner_->tree().services();
}

GameObject::GameObject(SceneTree& tree, ObjectId id, std::string name)
    : state_(std::make_unique<State>(tree, id, std::move(name))) {}

GameObject::~GameObject() = default;

ObjectId GameObject::id() const {
  return state_->id;
}

SceneTree& GameObject::tree() const {
  return state_->tree;
}

const std::string& GameObject::name() const {
  return state_->name;
}

const std::string& GameObject::tag() const {
  return state_->tag;
}

void GameObject::set_tag(std::string tag) {
  state_->tag = std::move(tag);
}

bool GameObject::removed() const {
  return state_->removed;
}

bool GameObject::is_stand_in() const {
  return state_->id == kNoObject;
}

bool GameObject::active_self() const {
  return state_->active;
}

bool GameObject::active_in_hierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->state_->parent) {
    if (!o->state_->active) return false;
  }
  return true;
}

void GameObject::set_active(bool active) {
  if (state_->active == active) return;
  state_->active = active;
  changed();
  // Behaviours that start live again see on_enable; those going dark see on_disable.
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->state_->components) {
      auto* b = c->as_behaviour();
      if (b == nullptr || b->removed() || !b->enabled()) continue;
      // The flag set above is not enough: a child switched off by its own flag, or an inactive
      // ancestor further up, keeps the behaviour dark, and it gets no on_enable.
      if (active && o->active_in_hierarchy()) {
        b->on_enable();
      } else if (!active) {
        b->on_disable();
      }
    }
    for (GameObject* child : o->state_->children) stack.push_back(child);
  }
}

void GameObject::changed() {
  // set_parent with keep_world_position comes through here three times, yet change_noted lets only
  // the first call add an id.
  if (state_->change_noted || is_stand_in()) return;
  state_->change_noted = true;
  state_->tree.changed_objects_.push_back(state_->id);
}

GameObject* GameObject::parent() const {
  return state_->parent;
}

const std::vector<GameObject*>& GameObject::children() const {
  return state_->children;
}

std::size_t GameObject::child_count() const {
  return state_->children.size();
}

// Leaves the child's own parent pointer as it was, so the caller must set it; the other children
// keep their order.
void GameObject::detach_child(GameObject* child) {
  std::erase(state_->children, child);
}

void GameObject::set_parent(GameObject* parent, bool keep_world_position) {
  // The stand-in for a missing object never takes part in a hierarchy.
  if (is_stand_in() || (parent != nullptr && parent->is_stand_in())) return;
  State& s = *state_;
  if (parent == s.parent || parent == this) return;
  // World values depend on the parent chain, so they must be read before the parent changes.
  const Vec3 world_position = position();
  const Vec3 world_rotation = rotation();
  const Vec3 world_scale = lossy_scale();
  if (s.parent != nullptr) s.parent->detach_child(this);
  s.parent = parent;
  if (s.parent != nullptr) s.parent->state_->children.push_back(this);
  changed();
  if (keep_world_position) {
    // These setters already work against the new parent. For scale, a world value of 6 under a
    // parent scaled by 2 is stored as 3.
    set_position(world_position);
    set_rotation(world_rotation);
    const Vec3 parent_scale = s.parent != nullptr ? s.parent->lossy_scale() : Vec3{1, 1, 1};
    s.local_scale = world_scale.unscaled(parent_scale);
  }
}

GameObject* GameObject::find_child(std::string_view name) const {
  for (GameObject* c : state_->children) {
    if (c->state_->name == name) return c;
  }
  return nullptr;
}

Vec3 GameObject::local_position() const {
  return state_->local_position;
}

void GameObject::set_local_position(Vec3 p) {
  state_->local_position = p;
  changed();
}

Vec3 GameObject::position() const {
  const State& s = *state_;
  if (s.parent == nullptr) return s.local_position;
  return s.parent->transform_point(s.local_position);
}

// Scale goes first, then rotation, then translation: an unrotated object at x 10 with scale 2 puts
// local x 3 at 10 + 3 * 2 = 16. The call to position() climbs through the parents in the same way.
Vec3 GameObject::transform_point(Vec3 local) const {
  return position() + world_quat().rotate(local.scaled(lossy_scale()));
}

void GameObject::set_position(Vec3 world) {
  State& s = *state_;
  if (s.parent == nullptr) {
    s.local_position = world;
  } else {
    // Undoes transform_point in reverse order. For world x 16 under an unrotated parent at x 10
    // with scale 2, 16 - 10 = 6, and 6 / 2 = 3 is stored.
    const Vec3 relative = s.parent->world_quat().inverse().rotate(world - s.parent->position());
    s.local_position = relative.unscaled(s.parent->lossy_scale());
  }
  changed();
}

Vec3 GameObject::local_rotation() const {
  return state_->local_rotation;
}

void GameObject::set_local_rotation(Vec3 degrees) {
  state_->local_rotation = degrees;
  changed();
}

// Angles are summed without wrapping: 270 under a parent at 180 reads as 450.
Vec3 GameObject::rotation() const {
  Vec3 sum = state_->local_rotation;
  for (const GameObject* p = state_->parent; p != nullptr; p = p->state_->parent) {
    sum += p->state_->local_rotation;
  }
  return sum;
}

void GameObject::set_rotation(Vec3 world_degrees) {
  const Vec3 parent_rotation = state_->parent != nullptr ? state_->parent->rotation() : Vec3{};
  // A world angle of 30 under a parent at 90 is stored as -60.
  state_->local_rotation = world_degrees - parent_rotation;
  changed();
}

Vec3 GameObject::local_scale() const {
  return state_->local_scale;
}

void GameObject::set_local_scale(Vec3 s) {
  state_->local_scale = s;
  changed();
}

Vec3 GameObject::lossy_scale() const {
  Vec3 s = state_->local_scale;
  for (const GameObject* p = state_->parent; p != nullptr; p = p->state_->parent) {
    s = s.scaled(p->state_->local_scale);
  }
  return s;
}

Quat GameObject::world_quat() const {
  Quat q = Quat::from_euler_degrees(state_->local_rotation);
  for (const GameObject* p = state_->parent; p != nullptr; p = p->state_->parent) {
    // Each ancestor multiplies from the left, so the object's own turn is applied first and the
    // root's last.
    q = Quat::from_euler_degrees(p->state_->local_rotation) * q;
  }
  return q;
}

Vec3 GameObject::right() const {
  return world_quat().rotate({1, 0, 0});
}

const std::vector<std::unique_ptr<Component>>& GameObject::components() const {
  return state_->components;
}

void GameObject::attach(std::unique_ptr<Component> component, std::type_index type) {
  Component& c = *component;
  // Owner and list entry are set before the tree hears of the component, so code run by the
  // registration can already reach the object and find the component on it.
  c.owner_ = this;
  state_->components.push_back(std::move(component));
  if (!is_stand_in()) state_->tree.register_component(c, type);
}

Component& GameObject::stand_in_for(std::type_index type, std::unique_ptr<Component> (*make)()) {
  // Only a real object reports the gap; make() builds a throwaway component just to read its type
  // name.
  if (!is_stand_in()) {
    state_->tree.report_missing("Object '" + state_->name + "' has no " +
                                std::string(make()->type_name()) + " component");
  }
  return state_->tree.stand_in_component(type, make);
}

Behaviour* GameObject::add_behaviour(std::string_view class_name) {
  if (is_stand_in()) return nullptr;
  std::unique_ptr<Behaviour> b = state_->tree.registry().create(class_name);
  if (!b) {
    state_->tree.services().log.error("No behaviour class named '" + std::string(class_name) +
                                      "' (attaching to '" + state_->name + "')");
    return nullptr;
  }
  Behaviour& ref = *b;
  ref.class_name_ = std::string(class_name);
  state_->components.push_back(std::move(b));
  ref.owner_ = this;
  // typeid of the reference gives the class the registry made, not Behaviour.
  if (!is_stand_in()) state_->tree.register_component(ref, typeid(ref));
  return &ref;
}

Behaviour* GameObject::find_behaviour(std::string_view class_name) const {
  for (const auto& c : state_->components) {
    auto* b = c->as_behaviour();
    if (b != nullptr && !b->removed() && b->class_name() == class_name) return b;
  }
  return nullptr;
}

std::vector<Behaviour*> GameObject::behaviours() const {
  std::vector<Behaviour*> out;
  for (const auto& c : state_->components) {
    if (auto* b = c->as_behaviour(); b != nullptr && !b->removed()) {
      out.push_back(b);
    }
  }
  return out;
}

// Ignores another object's component and repeated requests. The component stays in the list for
// now, so the lookups here test removed().
void GameObject::remove(Component& component) {
  if (component.owner_ != this || component.removed_) return;
  state_->tree.schedule_removal(component);
}

void GameObject::remove_behaviour(std::string_view class_name) {
  if (Behaviour* b = find_behaviour(class_name)) remove(*b);
}

// Inactive objects and disabled behaviours are still called, since behaviours() leaves out only
// removed ones. A removed object ignores the call without a log line.
void GameObject::send(std::string_view operation, std::optional<int> argument) {
  if (is_stand_in() || state_->removed) return;
  bool handled = false;
  // behaviours() returns a separate list, so an operation may attach components without upsetting
  // this loop; a behaviour added that way is not called.
  for (Behaviour* b : behaviours()) {
    if (b->operations().find(operation) != nullptr) {
      b->call(operation, argument);
      handled = true;
    }
  }
  if (!handled) {
    state_->tree.services().log.error("No operation '" + std::string(operation) + "' on object '" +
                                      state_->name + "'");
  }
}

}  // namespace platform
