/*
 * Builds the game's services, gathers references to them in one Services struct and hands that to
 * the SceneTree base, which passes it on to components. The log, preferences, audio, links and ads
 * may come from the caller; the engine makes and owns a substitute for each of those left null.
 * Construction follows dependencies: the log comes first, and physics, camera and input exist
 * before the pointer router and focus that use them. On the way down the scene is cleared before
 * the engine's own services are destroyed.
 */
#include "platform/engine/engine.hpp"

#include "platform/ads/simulated_ad_service.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/base/log.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scheduler.hpp"
#include "platform/engine/engine_config.hpp"
#include "platform/input/focus.hpp"
#include "platform/input/input.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/locale/texts.hpp"
#include "platform/physics/physics.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/services/display.hpp"
#include "platform/services/link_opener.hpp"
#include "platform/time/game_time.hpp"
#include "platform/tween/tweens.hpp"

namespace platform {

namespace {

/// The service given, or else a stand-in the engine makes and keeps.
template <class Service, class StandIn, class... Args>
Service* given_or_own(Service* given, std::unique_ptr<Service>& owned, Args&... args) {
  // The owned pointer stays empty in this case: the caller keeps ownership and must keep the
  // service alive as long as the engine uses it.
  if (given != nullptr) return given;
  owned = std::make_unique<StandIn>(args...);
  return owned.get();
}

}  // namespace

Engine::Engine(const EngineConfig& config, EngineServices services)
    : SceneTree(config.content_dir),
      time_(std::make_unique<GameTime>()),
      input_(std::make_unique<Input>()),
      camera_(std::make_unique<Camera>()),
      display_(std::make_unique<Display>()),
      random_(config.seed) {
  log_ = given_or_own<Log, Log>(services.log, owned_log_);
  prefs_ = given_or_own<PreferenceStore, MemoryPreferenceStore>(services.prefs, owned_prefs_);
  audio_ = given_or_own<AudioBackend, SilentAudio>(services.audio, owned_audio_);
  links_ = given_or_own<LinkOpener, LoggingLinkOpener>(services.links, owned_links_, *log_);
  ads_ = given_or_own<AdService, SimulatedAdService>(services.ads, owned_ads_, *log_, config.ads);
  texts_ = std::make_unique<Texts>(
      config.content_dir, Texts::Wishes{.run = config.language, .system = config.system_languages},
      *log_);
  clip_length_ = std::move(services.clip_length);
  // An empty std::function throws when called; this fallback lets clip_length_ be called without a
  // test and gives 0 for every clip.
  if (!clip_length_) clip_length_ = [](std::string_view) { return 0.0; };

  camera_->set_screen_size(config.screen_width, config.screen_height);
  scheduler_ = std::make_unique<Scheduler>(*time_, [this](ComponentId id) {
    // find_behaviour rejects removed components, but destroying an object marks the object and not
    // its components, which stay registered until run_removals. The second test covers that case,
    // so the scheduler treats such an owner as gone at once.
    Behaviour* b = find_behaviour(id);
    return (b != nullptr && !b->object().removed()) ? b : nullptr;
  });
  tweens_ = std::make_unique<Tweens>(*this);
  physics_ = std::make_unique<Physics>(*this);
  pointer_ = std::make_unique<PointerRouter>(*this, *physics_, *camera_, *input_);
  focus_ = std::make_unique<Focus>(*this, *camera_, *pointer_, *input_);
  particles_ = std::make_unique<ParticleSimulation>();
  // The struct holds references, so all of these must exist by now, and clip_length refers to the
  // member, not to the moved-from argument. focus and focus_ring are two views of one object.
  services_ = std::make_unique<Services>(Services{.log = *log_,
                                                  .prefs = *prefs_,
                                                  .audio = *audio_,
                                                  .links = *links_,
                                                  .ads = *ads_,
                                                  .texts = *texts_,
                                                  .scheduler = *scheduler_,
                                                  .tweens = *tweens_,
                                                  .physics = *physics_,
                                                  .pointer = *pointer_,
                                                  .focus = *focus_,
                                                  .focus_ring = *focus_,
                                                  .particles = *particles_,
                                                  .input = *input_,
                                                  .camera = *camera_,
                                                  .display = *display_,
                                                  .random = random_,
                                                  .singletons = singletons_,
                                                  .time = *time_,
                                                  .clip_length = clip_length_});
  set_services(*services_);
  scene_loader_.use_texts(*texts_);
  set_scene_loader(scene_loader_);
}

// This body runs before the members are destroyed, while the base destructor runs after them; its
// own clear then finds no objects left.
Engine::~Engine() {
  // Components leave their systems before the systems go.
  clear();
}

double Engine::clip_length(std::string_view clip) const {
  return clip_length_(clip);
}

void Engine::on_scene_unload() {
  // The scene loads call this before they remove the old objects, so the services are reset while
  // those still exist. Resetting the aspect keeps the old scene's setting from carrying over.
  pointer_->reset();
  focus_->reset();
  camera_->set_aspect(Camera::kDefaultAspect);
}

void Engine::add_state_report(std::string name, std::function<void(StateWriter&)> report) {
  state_reports_.emplace_back(std::move(name), std::move(report));
}

std::vector<std::pair<std::string, StateWriter>> Engine::state_reports() const {
  std::vector<std::pair<std::string, StateWriter>> out;
  for (const auto& [name, report] : state_reports_) {
    // Each report gets a fresh writer, so reports sharing a name yield separate entries, in the
    // order they were added.
    StateWriter writer;
    report(writer);
    out.emplace_back(name, std::move(writer));
  }
  return out;
}

}  // namespace platform
