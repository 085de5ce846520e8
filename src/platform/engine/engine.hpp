#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/random.hpp"
#include "platform/core/run_singletons.hpp"
#include "platform/core/scene_tree.hpp"
#include "platform/core/services.hpp"  // declares every service the engine holds
#include "platform/engine/scene_file.hpp"

namespace platform {

struct EngineConfig;
struct EngineServices;
struct InputEvent;
class Texts;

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

/// The running game: the scene tree (objects, components, scenes), the
/// services it hands its components, and the frame loop. Only declared here:
/// code that uses the engine includes the header of each service it uses,
/// and code that makes one includes engine_config.hpp.
///
/// Frame order (step), the same in every front end:
///   0. the ad service's clock moves on. While a full-screen ad covers the
///      game, the frame ends here, as a device pauses an app under an ad:
///      game time stands still, the frame's pointer and back-key events go
///      to the ad alone, sound pauses; no behaviour, routine or tween runs
///      and no ad event reaches the game until the ad has closed
///   1. input: queued pointer and key events; the focus's keys, as pointer
///      events; pointer press, drag, release
///      (after an ad, first the end of a press the ad took, without a tap)
///   2. physics: shapes follow their objects; trigger enter and exit
///   3. start-ups of behaviours attached before this frame
///   4. per-frame operations
///   5. delayed invocations, then routines whose wait is over, then the ad
///      service's events, handed over from the thread that raised them
///      (handlers may start routines that wait for step 7)
///   6. tweens, then particle simulation
///   7. routines waiting for the end of the frame
///   8. removals asked for during the frame
///   9. scene change asked for during the frame
///  10. (the front end draws)
class Engine final : public SceneTree {
 public:
  Engine(const EngineConfig& config, EngineServices services);
  ~Engine();

  /// Runs one frame of `dt` game seconds (`real_dt` real seconds); under a
  /// full-screen ad only real time moves on.
  void step(double dt, double real_dt);
  [[nodiscard]] const GameTime& time() const { return *time_; }
  /// True while a full-screen ad covers the game and holds it still.
  [[nodiscard]] bool paused() const { return paused_; }

  // --- services ------------------------------------------------------------
  Log& log() { return *log_; }
  PreferenceStore& prefs() { return *prefs_; }
  AudioBackend& audio() { return *audio_; }
  LinkOpener& links() { return *links_; }
  AdService& ads() { return *ads_; }
  /// The shown texts and the language they are shown in.
  Texts& texts() { return *texts_; }
  [[nodiscard]] const Texts& texts() const { return *texts_; }
  [[nodiscard]] double clip_length(std::string_view clip) const;
  Scheduler& scheduler() { return *scheduler_; }
  Tweens& tweens() { return *tweens_; }
  Physics& physics() { return *physics_; }
  Input& input() { return *input_; }
  [[nodiscard]] const Input& input() const { return *input_; }
  Camera& camera() { return *camera_; }
  [[nodiscard]] const Camera& camera() const { return *camera_; }
  Display& display() { return *display_; }
  Random& random() { return random_; }
  PointerRouter& pointer() { return *pointer_; }
  [[nodiscard]] Focus& focus() const { return *focus_; }

  /// One shared instance of T for the whole run (created on first use, gone
  /// with the engine): the home of game state that must outlive scenes.
  template <class T>
  T& run_singleton() {
    return singletons_.get<T>();
  }
  /// Names a part of the game's state to include in dumps.
  void add_state_report(std::string name, std::function<void(StateWriter&)> report);
  [[nodiscard]] std::vector<std::pair<std::string, StateWriter>> state_reports() const;

  /// Observes each input event as the input phase applies it (recording).
  void set_input_observer(std::function<void(const InputEvent&, const GameTime&)> observer) {
    input_observer_ = std::move(observer);
  }

 private:
  void on_scene_unload() override;
  /// Pauses the game (and its sound) when a full-screen ad comes up, and
  /// resumes it when the ad has gone.
  void follow_ad_cover();
  void run_input();
  /// Under an ad: the frame's events are the ad's; a recording still keeps them.
  void give_input_to_ad();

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

  std::unique_ptr<GameTime> time_;
  bool paused_ = false;
  /// The first frame after an ad: the press the ad took ends first.
  bool end_press_under_ad_ = false;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Camera> camera_;
  std::unique_ptr<Display> display_;
  Random random_;
  RunSingletons singletons_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<PointerRouter> pointer_;
  std::unique_ptr<Focus> focus_;
  std::unique_ptr<ParticleSimulation> particles_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Texts> texts_;
  SceneFileLoader scene_loader_;

  std::vector<std::pair<std::string, std::function<void(StateWriter&)>>> state_reports_;
  std::function<void(const InputEvent&, const GameTime&)> input_observer_;
};

}  // namespace platform
