#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/simulated_ad_settings.hpp"

namespace platform {

class AdService;
class AudioBackend;
class LinkOpener;
class Log;
class PreferenceStore;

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
  /// How the engine's own simulated ad network behaves, when the front end
  /// hands it no ad service.
  SimulatedAdSettings ads{};
  /// The language the run asks for (--lang, ?lang); empty: the player's
  /// setting, else the system's.
  std::string language{};
  /// The system's languages, first first (the desktop's locale, the
  /// browser's navigator.languages).
  std::vector<std::string> system_languages{};
};

}  // namespace platform
