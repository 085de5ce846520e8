/*
 * Owns the scene's game objects in one list, with side indexes by id and name and one for
 * components, and moves them through creation, start-up, update and removal. Registering a
 * component gives it an id and attaches it; a behaviour is then awakened at once, or held until a
 * loading scene is complete, and started in a later phase. Destroying only marks and queues:
 * during play, run_removals drops the remaining index entries and frees the memory. Scene changes
 * run that same removal straight away, before the loader makes new objects.
 */
#include "platform/core/scene_tree.hpp"

#include <algorithm>

#include "platform/base/log.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_loader.hpp"

namespace platform {

SceneTree::SceneTree(std::filesystem::path content_dir)
    : content_dir_(std::move(content_dir)),
      stand_in_(std::make_unique<GameObject>(*this, kNoObject, "<missing>")) {}

SceneTree::~SceneTree() {
  clear();
}

void SceneTree::clear() {
  for (auto& o : objects_) {
    for (const auto& c : o->components()) {
      // All components are detached before any object is freed, so on_detach can still reach other
      // objects. The flag prevents a second detach.
      if (c->attached_) c->on_detach();
      c->attached_ = false;
    }
  }
  objects_.clear();
  stand_in_components_.clear();
}

GameObject& SceneTree::create_object(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(*this, next_object_id_++, std::move(name));
  GameObject& o = *owned;
  objects_.push_back(std::move(owned));
  by_id_[o.id()] = &o;
  by_name_[o.name()].push_back(&o);
  if (parent != nullptr) o.set_parent(parent, false);
  return o;
}

GameObject* SceneTree::find(std::string_view name) const {
  auto it = by_name_.find(name);
  // An entry can hold an empty list: destroy_now takes the object out of it, and the entry itself
  // goes only in erase_object.
  if (it == by_name_.end() || it->second.empty()) return nullptr;
  return it->second.front();
}

GameObject& SceneTree::object(std::string_view name) {
  if (GameObject* o = find(name)) return *o;
  report_missing("Missing scene object '" + std::string(name) + "'");
  return *stand_in_;
}

GameObject* SceneTree::find_object(ObjectId id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : it->second;
}

Component* SceneTree::find_component(ComponentId id) const {
  auto it = components_.find(id);
  if (it == components_.end() || it->second->removed()) return nullptr;
  return it->second;
}

Behaviour* SceneTree::find_behaviour(ComponentId id) const {
  Component* component = find_component(id);
  return component == nullptr ? nullptr : component->as_behaviour();
}

void SceneTree::report_missing(const std::string& what) {
  if (reported_missing_.insert(what).second) services_->log.error(what);
}

Component& SceneTree::stand_in_component(std::type_index type,
                                         std::unique_ptr<Component> (*make)()) {
  // One component per type is made on first use and then shared. It skips register_component, and
  // with it the id, on_attach and the start and update lists.
  auto& slot = stand_in_components_[type];
  if (!slot) {
    slot = make();
    slot->owner_ = stand_in_.get();
  }
  return *slot;
}

void SceneTree::register_component(Component& c, std::type_index type) {
  c.id_ = next_component_id_++;
  components_[c.id_] = &c;
  if (auto* b = c.as_behaviour()) {
    if (b->class_name_.empty()) b->class_name_ = registry_.name_of(type);
    behaviours_.push_back(b);
    pending_start_.push_back(b);
  }
  c.attached_ = true;
  c.on_attach();
  if (auto* b = c.as_behaviour()) {
    if (held_creation_steps_) {
      // Ids are kept, not pointers, so a behaviour removed before the release is simply not found.
      held_creation_steps_->push_back(b->id());
    } else {
      awaken(*b);
    }
  }
}

void SceneTree::hold_creation_steps() {
  held_creation_steps_.emplace();
}

void SceneTree::release_creation_steps(bool run) {
  if (!held_creation_steps_) return;
  std::vector<ComponentId> held = std::move(*held_creation_steps_);
  // The hold ends before the steps run: a behaviour that an awake adds is awakened at once and
  // does not join the list being walked.
  held_creation_steps_.reset();
  if (!run) return;
  for (ComponentId id : held) {
    if (Behaviour* b = find_behaviour(id)) awaken(*b);
  }
}

void SceneTree::awaken(Behaviour& b) {
  if (b.awoken_ || b.removed() || b.object().removed()) return;
  // Set before the call, so that a nested awaken for the same behaviour returns early. awake may
  // also disable the behaviour, hence the is_live test after it.
  b.awoken_ = true;
  b.awake();
  if (b.is_live()) b.on_enable();
}

void SceneTree::notify_enabled(Behaviour& b) {
  // A behaviour can leave the list unstarted, when an earlier start in the same phase switches it
  // off; this puts it back. The search keeps it from being listed twice.
  if (!b.started_ &&
      std::find(pending_start_.begin(), pending_start_.end(), &b) == pending_start_.end()) {
    pending_start_.push_back(&b);
  }
}

void SceneTree::unregister_component(Component& c) {
  if (c.attached_) {
    c.attached_ = false;
    c.on_detach();
  }
  components_.erase(c.id_);
}

void SceneTree::schedule_removal(Component& c) {
  if (c.removed_) return;
  // Marked first, so that removing the component again from its own on_disable returns at once and
  // does not queue it twice.
  c.removed_ = true;
  if (auto* b = c.as_behaviour();
      b != nullptr && b->awoken_ && b->enabled() && b->object().active_in_hierarchy()) {
    b->on_disable();
  }
  removed_components_.push_back(&c);
}

void SceneTree::mark_removed(GameObject& object, bool unlink_name) {
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Objects already removed skip this part but still go through the steps below: destroy
    // followed by destroy_now in one frame must still unlink the name.
    if (!o->removed()) {
      // The object stays readable, components included, until the end of the
      // frame; its behaviours see on_disable now and no callback after it.
      const bool was_active = o->active_in_hierarchy();
      o->state().removed = true;
      for (const auto& c : o->components()) {
        auto* b = c->as_behaviour();
        if (b != nullptr && !b->removed_ && b->awoken_ && b->enabled() && was_active) {
          b->on_disable();
        }
      }
      removed_objects_.push_back(o);
    }
    if (unlink_name) {
      auto it = by_name_.find(o->name());
      if (it != by_name_.end()) std::erase(it->second, o);
    }
    for (GameObject* child : o->children()) stack.push_back(child);
  }
}

void SceneTree::destroy(GameObject& object) {
  if (object.is_stand_in()) return;
  mark_removed(object, false);
}

void SceneTree::destroy_now(GameObject& object) {
  if (object.is_stand_in()) return;
  mark_removed(object, true);
}

void SceneTree::keep_across_loads(GameObject& object) {
  if (object.is_stand_in()) return;
  // unload_scene looks at roots only and mark_removed takes the children along, so a kept object
  // must have no parent; its own children survive with it.
  object.set_parent(nullptr);
  object.state().kept = true;
}

void SceneTree::take_changed_objects(std::vector<GameObject*>& out) {
  out.clear();
  for (const ObjectId id : changed_objects_) {
    if (GameObject* object = find_object(id)) {
      object->state().change_noted = false;
      out.push_back(object);
    }
  }
  changed_objects_.clear();
}

void SceneTree::for_each_object(const std::function<void(GameObject&)>& fn) const {
  std::vector<GameObject*> stack;
  // Pushing in reverse makes the stack pop in creation order. With roots A and B and a child A1
  // under A, the visits are A, A1, B. Children are read after fn, so ones it adds to that object
  // are visited too.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    if ((*it)->state().parent == nullptr) stack.push_back(it->get());
  }
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    fn(*o);
    const auto& children = o->state().children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
}

void SceneTree::erase_object(GameObject* o) {
  for (const auto& c : o->components()) unregister_component(*c);
  if (GameObject* parent = o->parent(); parent != nullptr && !parent->removed()) {
    parent->detach_child(o);
  }
  by_id_.erase(o->id());
  auto it = by_name_.find(o->name());
  if (it != by_name_.end()) {
    std::erase(it->second, o);
    if (it->second.empty()) by_name_.erase(it);
  }
}

void SceneTree::run_removals() {
  // Removals may cause further removals (a behaviour's on_disable); loop until none are left.
  while (!removed_components_.empty() || !removed_objects_.empty()) {
    std::vector<Component*> components = std::move(removed_components_);
    std::vector<GameObject*> objects = std::move(removed_objects_);
    removed_components_.clear();
    removed_objects_.clear();
    const auto gone = [](Behaviour* b) { return b->removed() || b->object().removed(); };
    // Done before anything is freed, since the test reads both the behaviour and its object.
    std::erase_if(behaviours_, gone);
    std::erase_if(pending_start_, gone);
    for (Component* c : components) {
      if (c->owner_->removed()) continue;  // goes with its object below
      unregister_component(*c);
      std::erase_if(c->owner_->state().components,
                    [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* o : objects) erase_object(o);
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removed(); });
  }
}

void SceneTree::unload_scene() {
  for (auto& o : objects_) {
    GameObject* root = o.get();
    if (root->parent() == nullptr && !root->state().kept) mark_removed(*root, true);
  }
  run_removals();
  reported_missing_.clear();
}

void SceneTree::load_scene_now(int number) {
  pending_scene_.reset();
  on_scene_unload();
  unload_scene();
  scene_ = number;
  make_scene([&] { loader_->load(*this, number); });
  // Reached only if the load did not throw, so a fault stays readable until a numbered scene
  // loads.
  scene_fault_.reset();
}

void SceneTree::load_named_scene_now(const std::string& file_name) {
  pending_scene_.reset();
  on_scene_unload();
  unload_scene();
  make_scene([&] { loader_->load_named(*this, file_name); });
}

void SceneTree::make_scene(const std::function<void()>& load) {
  hold_creation_steps();
  try {
    load();
  } catch (...) {
    release_creation_steps(false);  // a broken scene never runs
    throw;
  }
  release_creation_steps();
}

void SceneTree::run_scene_change() {
  if (!pending_scene_) return;
  const int number = *pending_scene_;
  try {
    load_scene_now(number);
  } catch (const std::exception& e) {
    // The fault is in the log for whoever made the content; the player gets
    // the fault scene's way back instead of an empty screen.
    services_->log.error(e.what());
    scene_fault_ = e.what();
    show_fault_scene();
  }
}

void SceneTree::show_fault_scene() {
  unload_scene();  // whatever part of the broken scene was made
  if (fault_scene_.empty()) return;
  try {
    make_scene([&] { loader_->load_named(*this, fault_scene_); });
  } catch (const std::exception& e) {
    services_->log.error(e.what());
    // The fault scene failed too: its part-made objects go and no other attempt follows, so the
    // scene stays empty apart from kept objects.
    unload_scene();
  }
}

void SceneTree::run_start_ups() {
  // Behaviours attached during this phase wait for the next frame.
  std::vector<Behaviour*> due;
  std::vector<Behaviour*> waiting;
  for (Behaviour* b : pending_start_) {
    (b->is_live() && b->awoken_ ? due : waiting).push_back(b);
  }
  pending_start_ = std::move(waiting);
  for (Behaviour* b : due) {
    // Tested again because a start earlier in this loop may have disabled or destroyed this one.
    if (!b->is_live() || b->started_) continue;
    b->started_ = true;
    b->start();
  }
}

void SceneTree::run_updates() {
  // Only behaviours present at the start of the phase, and already started, run.
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->started_ && b->is_live()) b->update();
  }
}

}  // namespace platform
