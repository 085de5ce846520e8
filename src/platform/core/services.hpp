#pragma once

#include <functional>
#include <string_view>

namespace platform {

class AdService;
class AudioBackend;
class Camera;
class Display;
class Focus;
class FocusRing;
class Input;
class LinkOpener;
class Log;
class ParticleSimulation;
class Physics;
class PointerRouter;
class PreferenceStore;
class Random;
class RunSingletons;
class Scheduler;
class Texts;
class Tweens;
struct GameTime;

/// The services of a running game, as the scene tree hands them to the
/// components on it. The engine owns every one of them and outlives every
/// component, so the references never dangle. Only forward declarations: a
/// component includes the header of the one service it uses.
struct Services {
  Log& log;
  PreferenceStore& prefs;
  AudioBackend& audio;
  LinkOpener& links;
  AdService& ads;
  /// The shown texts in the language the player reads.
  const Texts& texts;
  Scheduler& scheduler;
  Tweens& tweens;
  Physics& physics;
  PointerRouter& pointer;
  Focus& focus;
  /// The same focus as drawing sees it: where its ring goes.
  const FocusRing& focus_ring;
  ParticleSimulation& particles;
  Input& input;
  Camera& camera;
  Display& display;
  Random& random;
  RunSingletons& singletons;
  const GameTime& time;
  /// Clip lengths in seconds by name (0 for an unknown clip).
  const std::function<double(std::string_view)>& clip_length;
};

}  // namespace platform
