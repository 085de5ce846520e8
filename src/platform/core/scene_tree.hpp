#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/ids.hpp"
#include "platform/core/behaviour_registry.hpp"
#include "platform/core/services.hpp"

namespace platform {

class Behaviour;
class Component;
class GameObject;
class SceneLoader;

/// The objects of the loaded scenes and their components: creation, lookup
/// by name and id, removal at the end of the frame, and scene changes (the
/// scene's objects are made by the loader the engine installs). It hands its
/// components the engine's services but runs no frame itself; the Engine,
/// which is a SceneTree, does that.
///
/// Hazard: pointers to objects and components are valid until the end of the
/// frame in which they are destroyed. Anything that may outlive its target
/// (a field of another behaviour, a tween, a timer) keeps an id instead and
/// looks it up with find_object / find_behaviour, which give null once the
/// target is gone.
class SceneTree {
 public:
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  // --- objects -------------------------------------------------------------
  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  /// The first object of the loaded scenes with exactly this name, or null.
  [[nodiscard]] GameObject* find(std::string_view name) const;
  /// Like find, but a missing object is logged once per scene load and an
  /// inert stand-in is returned, so game code goes on without crashing.
  GameObject& object(std::string_view name);
  [[nodiscard]] GameObject* find_object(ObjectId id) const;
  /// The live component with this id, or null (removed, or never was).
  [[nodiscard]] Component* find_component(ComponentId id) const;
  [[nodiscard]] Behaviour* find_behaviour(ComponentId id) const;
  /// Removes the object and its children at the end of the frame.
  void destroy(GameObject& object);
  /// Takes the object out of the scene at once (no longer found, no further
  /// callbacks); its memory goes at the end of the frame.
  void destroy_now(GameObject& object);
  /// The object (a root) survives scene loads.
  void keep_across_loads(GameObject& object);
  /// Every object, parents before children, in creation order.
  void for_each_object(const std::function<void(GameObject&)>& fn) const;
  [[nodiscard]] std::size_t object_count() const { return objects_.size(); }
  /// Logs a content fault once per scene load (missing object or component).
  void report_missing(const std::string& what);
  /// The inert object lookups of missing objects hand out.
  GameObject& stand_in_object() { return *stand_in_; }
  /// Moves into `out` (emptied first) the objects whose place, parent or
  /// activity changed since the last call, each once, in the order of their
  /// first change; objects gone since are left out. Physics follows these.
  void take_changed_objects(std::vector<GameObject*>& out);

  // --- scenes --------------------------------------------------------------
  /// Asks for scene `number`; it replaces the current one at the end of the frame.
  void load_scene(int number) { pending_scene_ = number; }
  /// Replaces the current scene at once (start of a run, tests, tools).
  void load_scene_now(int number);
  /// Replaces the current scene at once with one that has a file under
  /// content/scenes but no number (the fault screen; the content check).
  void load_named_scene_now(const std::string& file_name);
  [[nodiscard]] int scene() const { return scene_; }
  [[nodiscard]] std::optional<int> pending_scene() const { return pending_scene_; }
  /// The scene file (under the content's scenes folder, loaded by name, never
  /// by number) shown in place of a scene that cannot be loaded during play,
  /// so that the player is never left on an empty screen. None: the screen
  /// stays empty.
  void set_fault_scene(std::string file_name) { fault_scene_ = std::move(file_name); }
  /// Why the last scene asked for during play could not be loaded (its
  /// logged error line); none once a scene loads again.
  [[nodiscard]] const std::optional<std::string>& scene_fault() const { return scene_fault_; }
  [[nodiscard]] const std::filesystem::path& content_dir() const { return content_dir_; }

  BehaviourRegistry& registry() { return registry_; }
  [[nodiscard]] const BehaviourRegistry& registry() const { return registry_; }
  /// The services components use; set by the engine before any object exists.
  [[nodiscard]] const Services& services() const { return *services_; }

 protected:
  explicit SceneTree(std::filesystem::path content_dir);
  ~SceneTree();
  void set_services(const Services& services) { services_ = &services; }
  /// What makes a scene's objects on each load; set by the engine before any load.
  void set_scene_loader(SceneLoader& loader) { loader_ = &loader; }
  /// Runs before a scene's objects are replaced, for the services to forget it.
  virtual void on_scene_unload() {}

  /// Start-ups of behaviours attached before this frame; per-frame operations.
  void run_start_ups();
  void run_updates();
  /// Removals asked for during the frame.
  void run_removals();
  /// The scene change asked for during the frame, if any.
  void run_scene_change();
  /// Takes every object away, each component leaving its system first; the
  /// engine calls it before its services go.
  void clear();

 private:
  friend class Behaviour;
  friend class GameObject;

  void register_component(Component& component, std::type_index type);
  void unregister_component(Component& component);
  void schedule_removal(Component& component);
  Component& stand_in_component(std::type_index type, std::unique_ptr<Component> (*make)());
  /// While held, creation steps of new behaviours wait (a scene's behaviours
  /// get their fields first); releasing runs them in creation order, or drops
  /// them when `run` is false (a scene that failed to load).
  void hold_creation_steps();
  void release_creation_steps(bool run = true);
  /// Runs the creation step of a behaviour (once).
  void awaken(Behaviour& behaviour);
  void notify_enabled(Behaviour& behaviour);
  void unload_scene();
  /// Replaces what a failed load left with the fault scene, if there is one.
  void show_fault_scene();
  /// Runs a loader with the new behaviours' creation steps held until the
  /// whole scene exists; a scene that fails part-way never runs them.
  void make_scene(const std::function<void()>& load);
  void erase_object(GameObject* object);
  void mark_removed(GameObject& object, bool unlink_name);

  std::filesystem::path content_dir_;
  const Services* services_ = nullptr;
  SceneLoader* loader_ = nullptr;
  BehaviourRegistry registry_;

  ObjectId next_object_id_ = 1;
  ComponentId next_component_id_ = 1;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unordered_map<ObjectId, GameObject*> by_id_;
  /// Hashes a name however it is held, so that a lookup copies nothing.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> by_name_;
  std::unordered_map<ComponentId, Component*> components_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> pending_start_;
  std::vector<Component*> removed_components_;
  std::vector<GameObject*> removed_objects_;
  std::vector<ObjectId> changed_objects_;
  std::unique_ptr<GameObject> stand_in_;
  std::unordered_map<std::type_index, std::unique_ptr<Component>> stand_in_components_;
  std::set<std::string> reported_missing_;
  std::optional<std::vector<ComponentId>> held_creation_steps_;
  int scene_ = -1;
  std::optional<int> pending_scene_;
  std::string fault_scene_;
  std::optional<std::string> scene_fault_;
};

}  // namespace platform
