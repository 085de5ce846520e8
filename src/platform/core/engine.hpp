#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/behaviour_registry.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/services/display.hpp"
#include "platform/time/game_time.hpp"

namespace platform {

class AdService;
class AudioBackend;
class Behaviour;
class Component;
class LinkOpener;
class Log;
class ParticleSystem;
class Physics;
class PointerRouter;
class PreferenceStore;
class Scheduler;
class Tweens;

/// The services a front end hands the engine. Any left null gets the
/// headless stand-in: a memory preference store, silent audio, a link opener
/// that only logs, a log that keeps lines in memory, a simulated ad network.
struct EngineServices {
  Log* log = nullptr;
  PreferenceStore* prefs = nullptr;
  AudioBackend* audio = nullptr;
  LinkOpener* links = nullptr;
  AdService* ads = nullptr;
  /// Clip lengths in seconds by name (0 for an unknown clip).
  std::function<double(std::string_view)> clip_length;
};

struct EngineConfig {
  std::filesystem::path content_dir;
  std::uint32_t seed = 1;
  int screen_width = 1280;
  int screen_height = 720;
};

/// Writes the fields of one part of the game's state for a dump.
class StateWriter {
 public:
  void field(const std::string& name, long long value) { fields_.emplace_back(name, value); }
  [[nodiscard]] const std::vector<std::pair<std::string, long long>>& fields() const {
    return fields_;
  }

 private:
  std::vector<std::pair<std::string, long long>> fields_;
};

/// The running game: the objects of the loaded scenes, the frame loop and the
/// services behaviours use.
///
/// Frame order (step), the same in every front end:
///   1. input: queued pointer and key events; pointer press, drag, release
///   2. physics: shapes follow their objects; trigger enter and exit
///   3. start-ups of behaviours attached before this frame
///   4. per-frame operations
///   5. delayed invocations, then routines whose wait is over, then the ad
///      service's events (handlers may start routines that wait for step 7)
///   6. tweens, then particle simulation
///   7. routines waiting for the end of the frame
///   8. removals asked for during the frame
///   9. scene change asked for during the frame
///  10. (the front end draws)
class Engine {
 public:
  Engine(EngineConfig config, EngineServices services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- objects -------------------------------------------------------------
  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  /// The first object of the loaded scenes with exactly this name, or null.
  [[nodiscard]] GameObject* find(std::string_view name) const;
  /// Like find, but a missing object is logged once per scene load and an
  /// inert stand-in is returned, so game code goes on without crashing.
  GameObject& object(std::string_view name);
  [[nodiscard]] GameObject* find_object(ObjectId id) const;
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

  // --- scenes --------------------------------------------------------------
  /// Asks for scene `number`; it replaces the current one at the end of the frame.
  void load_scene(int number);
  /// Replaces the current scene at once (start of a run, tests, tools).
  void load_scene_now(int number);
  [[nodiscard]] int scene() const { return scene_; }
  [[nodiscard]] std::optional<int> pending_scene() const { return pending_scene_; }
  [[nodiscard]] const std::filesystem::path& content_dir() const { return config_.content_dir; }

  // --- frame ---------------------------------------------------------------
  /// Runs one frame of `dt` game seconds (`real_dt` real seconds).
  void step(double dt, double real_dt);
  [[nodiscard]] const GameTime& time() const { return time_; }

  // --- services ------------------------------------------------------------
  Log& log() { return *log_; }
  PreferenceStore& prefs() { return *prefs_; }
  AudioBackend& audio() { return *audio_; }
  LinkOpener& links() { return *links_; }
  AdService& ads() { return *ads_; }
  [[nodiscard]] double clip_length(std::string_view clip) const;
  Scheduler& scheduler() { return *scheduler_; }
  Tweens& tweens() { return *tweens_; }
  Physics& physics() { return *physics_; }
  Input& input() { return input_; }
  [[nodiscard]] const Input& input() const { return input_; }
  Camera& camera() { return camera_; }
  Display& display() { return display_; }
  Random& random() { return random_; }
  BehaviourRegistry& registry() { return registry_; }
  [[nodiscard]] const BehaviourRegistry& registry() const { return registry_; }
  PointerRouter& pointer() { return *pointer_; }

  /// One shared instance of T for the whole run (created on first use, gone
  /// with the engine): the home of game state that must outlive scenes.
  template <class T>
  T& run_singleton() {
    auto& slot = singletons_[std::type_index(typeid(T))];
    if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }
  /// Names a part of the game's state to include in dumps.
  void add_state_report(std::string name, std::function<void(StateWriter&)> report);
  [[nodiscard]] std::vector<std::pair<std::string, StateWriter>> state_reports() const;

  /// Observes each input event as the input phase applies it (recording).
  void set_input_observer(std::function<void(const InputEvent&, const GameTime&)> observer) {
    input_observer_ = std::move(observer);
  }

  // --- internal bookkeeping used by components -----------------------------
  void register_component(Component& component, std::type_index type);
  void unregister_component(Component& component);
  void register_particles(ParticleSystem& system);
  void unregister_particles(ParticleSystem& system);
  void schedule_removal(Component& component);
  /// Logs a content fault once per scene load (missing object or component).
  void report_missing(const std::string& what);
  GameObject& stand_in_object() { return *stand_in_; }
  Component& stand_in_component(std::type_index type, std::unique_ptr<Component> (*make)());
  /// While held, creation steps of new behaviours wait (a scene's behaviours
  /// get their fields first); releasing runs them in creation order, or drops
  /// them when `run` is false (a scene that failed to load).
  void hold_creation_steps();
  void release_creation_steps(bool run = true);
  /// Runs the creation step of a behaviour (once).
  void awaken(Behaviour& behaviour);
  void notify_enabled(Behaviour& behaviour);

 private:
  void run_input();
  void run_start_ups();
  void run_updates();
  void run_removals();
  void run_scene_change();
  void unload_scene();
  void erase_object(GameObject* object);
  void mark_removed(GameObject& object, bool unlink_name);

  EngineConfig config_;
  std::unique_ptr<Log> owned_log_;
  std::unique_ptr<PreferenceStore> owned_prefs_;
  std::unique_ptr<AudioBackend> owned_audio_;
  std::unique_ptr<LinkOpener> owned_links_;
  std::unique_ptr<AdService> owned_ads_;
  Log* log_;
  PreferenceStore* prefs_;
  AudioBackend* audio_;
  LinkOpener* links_;
  AdService* ads_;
  std::function<double(std::string_view)> clip_length_;

  GameTime time_;
  Input input_;
  Camera camera_;
  Display display_;
  Random random_;
  BehaviourRegistry registry_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<PointerRouter> pointer_;

  ObjectId next_object_id_ = 1;
  ComponentId next_component_id_ = 1;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unordered_map<ObjectId, GameObject*> by_id_;
  std::unordered_map<std::string, std::vector<GameObject*>> by_name_;
  std::unordered_map<ComponentId, Component*> components_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> pending_start_;
  std::vector<ParticleSystem*> particles_;
  std::vector<Component*> removed_components_;
  std::vector<GameObject*> removed_objects_;
  std::unique_ptr<GameObject> stand_in_;
  std::unordered_map<std::type_index, std::unique_ptr<Component>> stand_in_components_;
  std::set<std::string> reported_missing_;
  std::map<std::type_index, std::shared_ptr<void>> singletons_;
  std::vector<std::pair<std::string, std::function<void(StateWriter&)>>> state_reports_;
  std::function<void(const InputEvent&, const GameTime&)> input_observer_;

  std::optional<std::vector<ComponentId>> held_creation_steps_;
  int scene_ = -1;
  std::optional<int> pending_scene_;
  bool in_removal_ = false;
};

}  // namespace platform
