#include "platform/core/game_object.hpp"

#include <algorithm>

#include "platform/core/behaviour.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace platform {

Engine& Component::engine() const {
  return owner_->engine();
}

SceneTree& Component::tree() const {
  return owner_->tree();
}

const Services& Component::services() const {
  return owner_->tree().services();
}

// Every scene tree is the base of an engine (SceneTree's constructor is
// protected and Engine is its only heir).
Engine& GameObject::engine() const {
  return static_cast<Engine&>(tree_);
}

GameObject::GameObject(SceneTree& tree, ObjectId id, std::string name)
    : tree_(tree), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::active_in_hierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

void GameObject::set_active(bool active) {
  if (active_ == active) return;
  active_ = active;
  changed();
  // Behaviours that start live again see on_enable; those going dark see on_disable.
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) {
      auto* b = c->as_behaviour();
      if (b == nullptr || b->removed() || !b->enabled()) continue;
      if (active && o->active_in_hierarchy()) {
        b->on_enable();
      } else if (!active) {
        b->on_disable();
      }
    }
    for (GameObject* child : o->children_) stack.push_back(child);
  }
}

void GameObject::note_change() {
  if (is_stand_in()) return;
  change_noted_ = true;
  tree_.changed_objects_.push_back(id_);
}

void GameObject::detach_child(GameObject* child) {
  std::erase(children_, child);
}

void GameObject::set_parent(GameObject* parent, bool keep_world_position) {
  // The stand-in for a missing object never takes part in a hierarchy.
  if (is_stand_in() || (parent != nullptr && parent->is_stand_in())) return;
  if (parent == parent_ || parent == this) return;
  const Vec3 world_position = position();
  const Vec3 world_rotation = rotation();
  const Vec3 world_scale = lossy_scale();
  if (parent_ != nullptr) parent_->detach_child(this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  changed();
  if (keep_world_position) {
    set_position(world_position);
    set_rotation(world_rotation);
    const Vec3 parent_scale = parent_ != nullptr ? parent_->lossy_scale() : Vec3{1, 1, 1};
    local_scale_ = world_scale.unscaled(parent_scale);
  }
}

GameObject* GameObject::find_child(std::string_view name) const {
  for (GameObject* c : children_) {
    if (c->name_ == name) return c;
  }
  return nullptr;
}

Vec3 GameObject::position() const {
  if (parent_ == nullptr) return local_position_;
  return parent_->transform_point(local_position_);
}

Vec3 GameObject::transform_point(Vec3 local) const {
  return position() + world_quat().rotate(local.scaled(lossy_scale()));
}

void GameObject::set_position(Vec3 world) {
  if (parent_ == nullptr) {
    local_position_ = world;
  } else {
    const Vec3 relative = parent_->world_quat().inverse().rotate(world - parent_->position());
    local_position_ = relative.unscaled(parent_->lossy_scale());
  }
  changed();
}

Vec3 GameObject::rotation() const {
  Vec3 sum = local_rotation_;
  for (const GameObject* p = parent_; p != nullptr; p = p->parent_) sum += p->local_rotation_;
  return sum;
}

void GameObject::set_rotation(Vec3 world_degrees) {
  const Vec3 parent_rotation = parent_ != nullptr ? parent_->rotation() : Vec3{};
  local_rotation_ = world_degrees - parent_rotation;
  changed();
}

Vec3 GameObject::lossy_scale() const {
  Vec3 s = local_scale_;
  for (const GameObject* p = parent_; p != nullptr; p = p->parent_) s = s.scaled(p->local_scale_);
  return s;
}

Quat GameObject::world_quat() const {
  Quat q = Quat::from_euler_degrees(local_rotation_);
  for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
    q = Quat::from_euler_degrees(p->local_rotation_) * q;
  }
  return q;
}

Vec3 GameObject::right() const {
  return world_quat().rotate({1, 0, 0});
}

void GameObject::attach(std::unique_ptr<Component> component, std::type_index type) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  if (!is_stand_in()) tree_.register_component(c, type);
}

Component& GameObject::stand_in_for(std::type_index type, std::unique_ptr<Component> (*make)()) {
  if (!is_stand_in()) {
    tree_.report_missing("Object '" + name_ + "' has no " + std::string(make()->type_name()) +
                         " component");
  }
  return tree_.stand_in_component(type, make);
}

Behaviour* GameObject::add_behaviour(std::string_view class_name) {
  if (is_stand_in()) return nullptr;
  std::unique_ptr<Behaviour> b = tree_.registry().create(class_name);
  if (!b) {
    tree_.services().log.error("No behaviour class named '" + std::string(class_name) +
                               "' (attaching to '" + name_ + "')");
    return nullptr;
  }
  Behaviour& ref = *b;
  ref.class_name_ = std::string(class_name);
  components_.push_back(std::move(b));
  ref.owner_ = this;
  if (!is_stand_in()) tree_.register_component(ref, typeid(ref));
  return &ref;
}

Behaviour* GameObject::find_behaviour(std::string_view class_name) const {
  for (const auto& c : components_) {
    auto* b = c->as_behaviour();
    if (b != nullptr && !b->removed() && b->class_name() == class_name) return b;
  }
  return nullptr;
}

std::vector<Behaviour*> GameObject::behaviours() const {
  std::vector<Behaviour*> out;
  for (const auto& c : components_) {
    if (auto* b = c->as_behaviour(); b != nullptr && !b->removed()) {
      out.push_back(b);
    }
  }
  return out;
}

void GameObject::remove(Component& component) {
  if (component.owner_ != this || component.removed_) return;
  tree_.schedule_removal(component);
}

void GameObject::remove_behaviour(std::string_view class_name) {
  if (Behaviour* b = find_behaviour(class_name)) remove(*b);
}

void GameObject::send(std::string_view operation, std::optional<int> argument) {
  if (is_stand_in() || removed_) return;
  bool handled = false;
  for (Behaviour* b : behaviours()) {
    if (b->operations().find(operation) != nullptr) {
      b->call(operation, argument);
      handled = true;
    }
  }
  if (!handled) {
    tree_.services().log.error("No operation '" + std::string(operation) + "' on object '" + name_ +
                               "'");
  }
}

}  // namespace platform
