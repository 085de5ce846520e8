/*
 * Keeps the scene's objects and components and carries them from creation through removal to scene
 * change. objects_ owns the objects, while the id and name maps and the behaviour lists hold bare
 * pointers. A new component gets its id, is attached, and if it is a behaviour is awakened at once
 * or, while creation steps are held, noted by id. Destroying only marks and queues; run_removals
 * later clears the lists and maps and frees the memory. A scene change unloads through that same
 * path before it reads the new file.
 */
#include "platform/core/engine.hpp"

#include <algorithm>

#include "platform/ads/simulated_ad_service.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/content/scene_file.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/log.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/physics/physics.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/services/link_opener.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/tween/tweens.hpp"

namespace platform {

// config_ is declared before random_, so the seed is read from the stored copy and not from the
// moved-from parameter. The log is settled first because the default link opener and ad service
// take a reference to it. A service passed in stays the caller's and must outlive its use here.
Engine::Engine(EngineConfig config, EngineServices services)
    : config_(std::move(config)), random_(config_.seed) {
  if (services.log == nullptr) owned_log_ = std::make_unique<Log>();
  log_ = services.log != nullptr ? services.log : owned_log_.get();
  if (services.prefs == nullptr) owned_prefs_ = std::make_unique<MemoryPreferenceStore>();
  prefs_ = services.prefs != nullptr ? services.prefs : owned_prefs_.get();
  if (services.audio == nullptr) owned_audio_ = std::make_unique<SilentAudio>();
  audio_ = services.audio != nullptr ? services.audio : owned_audio_.get();
  if (services.links == nullptr) owned_links_ = std::make_unique<LoggingLinkOpener>(*log_);
  links_ = services.links != nullptr ? services.links : owned_links_.get();
  if (services.ads == nullptr) owned_ads_ = std::make_unique<SimulatedAdService>(*log_);
  ads_ = services.ads != nullptr ? services.ads : owned_ads_.get();
  clip_length_ = std::move(services.clip_length);

  camera_.set_screen_size(config_.screen_width, config_.screen_height);
  // The second test is needed because removing an object does not set removed() on its components,
  // and that flag is all find_behaviour looks at.
  scheduler_ = std::make_unique<Scheduler>(time_, [this](ComponentId id) {
    Behaviour* b = find_behaviour(id);
    return (b != nullptr && !b->object().removed()) ? b : nullptr;
  });
  tweens_ = std::make_unique<Tweens>(*this);
  physics_ = std::make_unique<Physics>(*this);
  pointer_ = std::make_unique<PointerRouter>(*this);
  // Built directly and not through create_object, so it is in no list or map, and neither find nor
  // a scene unload reaches it.
  stand_in_ = std::make_unique<GameObject>(*this, kNoObject, "<missing>");
}

Engine::~Engine() {
  // Components leave their systems before the systems go.
  for (auto& o : objects_) {
    for (auto& c : o->components_) {
      if (c->attached_) c->on_detach();
      c->attached_ = false;
    }
  }
  objects_.clear();
  stand_in_components_.clear();
}

double Engine::clip_length(std::string_view clip) const {
  return clip_length_ ? clip_length_(clip) : 0.0;
}

GameObject& Engine::create_object(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(*this, next_object_id_++, std::move(name));
  GameObject& o = *owned;
  objects_.push_back(std::move(owned));
  by_id_[o.id()] = &o;
  by_name_[o.name()].push_back(&o);
  if (parent != nullptr) o.set_parent(parent, false);
  return o;
}

GameObject* Engine::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  // A name can have an empty list: mark_removed may unlink the object at once, while erase_object
  // drops the key later. With several objects of one name, the earliest created comes first.
  if (it == by_name_.end() || it->second.empty()) return nullptr;
  return it->second.front();
}

GameObject& Engine::object(std::string_view name) {
  if (GameObject* o = find(name)) return *o;
  report_missing("Missing scene object '" + std::string(name) + "'");
  return *stand_in_;
}

GameObject* Engine::find_object(ObjectId id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : it->second;
}

Behaviour* Engine::find_behaviour(ComponentId id) const {
  auto it = components_.find(id);
  if (it == components_.end() || it->second->removed()) return nullptr;
  return dynamic_cast<Behaviour*>(it->second);
}

void Engine::report_missing(const std::string& what) {
  if (reported_missing_.insert(what).second) log_->error(what);
}

Component& Engine::stand_in_component(std::type_index type, std::unique_ptr<Component> (*make)()) {
  auto& slot = stand_in_components_[type];
  if (!slot) {
    slot = make();
    // With this owner, object().is_stand_in() holds for the component, which is what makes calls
    // such as Behaviour::invoke do nothing. It is never registered and keeps id 0.
    slot->owner_ = stand_in_.get();
  }
  return *slot;
}

void Engine::register_component(Component& c, std::type_index type) {
  c.id_ = next_component_id_++;
  components_[c.id_] = &c;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    if (b->class_name_.empty()) b->class_name_ = registry_.name_of(type);
    behaviours_.push_back(b);
    pending_start_.push_back(b);
  }
  c.attached_ = true;
  c.on_attach();
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    if (held_creation_steps_) {
      // The id is kept, not the pointer, so a behaviour removed before the release is simply not
      // found.
      held_creation_steps_->push_back(b->id());
    } else {
      awaken(*b);
    }
  }
}

void Engine::hold_creation_steps() {
  held_creation_steps_.emplace();
}

void Engine::release_creation_steps(bool run) {
  if (!held_creation_steps_) return;
  std::vector<ComponentId> held = std::move(*held_creation_steps_);
  // The hold ends before the loop, so a behaviour attached by one of the awake() calls below is
  // awakened at once.
  held_creation_steps_.reset();
  if (!run) return;
  for (ComponentId id : held) {
    if (Behaviour* b = find_behaviour(id)) awaken(*b);
  }
}

void Engine::awaken(Behaviour& b) {
  if (b.awoken_ || b.removed() || b.object().removed()) return;
  // Set before awake() so that a nested call returns above. Liveness is tested only afterwards,
  // since awake() may disable or remove the behaviour.
  b.awoken_ = true;
  b.awake();
  if (b.is_live()) b.on_enable();
}

void Engine::notify_enabled(Behaviour& b) {
  // Registration already queued the behaviour, so one enabled before its start-up is usually in
  // the list; without the search it would be there twice.
  if (!b.started_ &&
      std::find(pending_start_.begin(), pending_start_.end(), &b) == pending_start_.end()) {
    pending_start_.push_back(&b);
  }
}

void Engine::unregister_component(Component& c) {
  if (c.attached_) {
    c.attached_ = false;
    c.on_detach();
  }
  components_.erase(c.id_);
}

void Engine::register_particles(ParticleSystem& system) {
  particles_.push_back(&system);
}

void Engine::unregister_particles(ParticleSystem& system) {
  std::erase(particles_, &system);
}

void Engine::schedule_removal(Component& c) {
  if (c.removed_) return;
  // Set before on_disable, so a repeated request from inside the hook returns above and the
  // component is queued once.
  c.removed_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(&c);
      b != nullptr && b->awoken_ && b->enabled() && b->object().active_in_hierarchy()) {
    b->on_disable();
  }
  removed_components_.push_back(&c);
}

void Engine::mark_removed(GameObject& object, bool unlink_name) {
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->removed_) {
      // The object stays readable, components included, until the end of the
      // frame; its behaviours see on_disable now and no callback after it.
      const bool was_active = o->active_in_hierarchy();
      o->removed_ = true;
      for (auto& c : o->components_) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b != nullptr && !b->removed_ && b->awoken_ && b->enabled() && was_active) {
          b->on_disable();
        }
      }
      removed_objects_.push_back(o);
    }
    // Done for an object already marked too, and its children are walked either way: a destroy_now
    // that follows destroy in the same frame still has to unlink the names of the whole subtree.
    if (unlink_name) {
      auto it = by_name_.find(o->name());
      if (it != by_name_.end()) std::erase(it->second, o);
    }
    for (GameObject* child : o->children_) stack.push_back(child);
  }
}

void Engine::destroy(GameObject& object) {
  if (object.is_stand_in()) return;
  // The names stay linked, so find can still return the object until the removals run.
  mark_removed(object, false);
}

void Engine::destroy_now(GameObject& object) {
  if (object.is_stand_in()) return;
  mark_removed(object, true);
}

void Engine::keep_across_loads(GameObject& object) {
  if (object.is_stand_in()) return;
  // unload_scene tests kept_ on roots only, so a kept child would otherwise go with its parent.
  object.set_parent(nullptr);
  object.kept_ = true;
}

void Engine::for_each_object(const std::function<void(GameObject&)>& fn) const {
  std::vector<GameObject*> stack;
  // Pushed in reverse so that the oldest is popped first. With roots R1 and R2, and C1 and C2
  // under R1, the visits are R1, C1, C2, R2. Roots are gathered beforehand, so one created by fn
  // is not visited.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    if ((*it)->parent() == nullptr) stack.push_back(it->get());
  }
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    fn(*o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
}

void Engine::erase_object(GameObject* o) {
  for (auto& c : o->components_) unregister_component(*c);
  // A removed parent is left alone, as its child list goes with it.
  if (o->parent_ != nullptr && !o->parent_->removed_) o->parent_->detach_child(o);
  by_id_.erase(o->id());
  auto it = by_name_.find(o->name());
  if (it != by_name_.end()) {
    std::erase(it->second, o);
    if (it->second.empty()) by_name_.erase(it);
  }
}

void Engine::run_removals() {
  // Removals may cause further removals (a behaviour's on_disable); loop until none are left.
  while (!removed_components_.empty() || !removed_objects_.empty()) {
    std::vector<Component*> components = std::move(removed_components_);
    std::vector<GameObject*> objects = std::move(removed_objects_);
    removed_components_.clear();
    removed_objects_.clear();
    // Both tests matter: a component can go alone, or with an object whose components are not
    // flagged. The bare pointers are purged before the memory they point to is freed.
    const auto gone = [](Behaviour* b) { return b->removed() || b->object().removed(); };
    std::erase_if(behaviours_, gone);
    std::erase_if(pending_start_, gone);
    for (Component* c : components) {
      if (c->owner_->removed_) continue;  // goes with its object below
      unregister_component(*c);
      std::erase_if(c->owner_->components_,
                    [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* o : objects) erase_object(o);
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removed_; });
  }
}

void Engine::unload_scene() {
  for (auto& o : objects_) {
    GameObject* root = o.get();
    if (root->parent() == nullptr && !root->kept_) mark_removed(*root, true);
  }
  run_removals();
  reported_missing_.clear();
  camera_.set_aspect(static_cast<float>(camera_.screen_width()) /
                     static_cast<float>(camera_.screen_height()));
}

void Engine::load_scene(int number) {
  // A later request in the same frame replaces an earlier one.
  pending_scene_ = number;
}

void Engine::load_scene_now(int number) {
  // Cleared first, so a scene asked for while this one unloads or loads stays pending.
  pending_scene_.reset();
  unload_scene();
  pointer_->reset();
  // Set before the file is read, so code run by the load sees the new number; it also stays if the
  // load throws.
  scene_ = number;
  load_scene_file(*this, scene_file_path(config_.content_dir, number));
}

void Engine::run_scene_change() {
  if (!pending_scene_) return;
  // Copied out because load_scene_now resets pending_scene_.
  const int number = *pending_scene_;
  try {
    load_scene_now(number);
  } catch (const std::exception& e) {
    // A scene that cannot be read leaves the game on an empty scene; the
    // fault is in the log for whoever made the content.
    log_->error(e.what());
  }
}

void Engine::add_state_report(std::string name, std::function<void(StateWriter&)> report) {
  state_reports_.emplace_back(std::move(name), std::move(report));
}

std::vector<std::pair<std::string, StateWriter>> Engine::state_reports() const {
  std::vector<std::pair<std::string, StateWriter>> out;
  for (const auto& [name, report] : state_reports_) {
    // Each report fills a fresh writer, so the values are those at the time of this call.
    StateWriter writer;
    report(writer);
    out.emplace_back(name, std::move(writer));
  }
  return out;
}

}  // namespace platform
