#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_network_options.hpp"

namespace platform {

/// What a run of the program does; the command line fills it.
struct RunOptions {
  int scene = 0;
  std::optional<double> seconds;
  std::optional<std::uint64_t> frames;
  int fps = 60;
  std::filesystem::path content_dir;
  std::filesystem::path log_file;
  std::filesystem::path dump_file;
  std::filesystem::path prefs_file;  ///< empty: memory (headless) or the user's data folder
  /// Window: the first frame's pictures kept between starts; empty: the user's cache folder.
  std::filesystem::path picture_cache;
  std::filesystem::path input_file;
  std::filesystem::path record_file;
  bool autoplay = false;
  bool scan = false;  ///< one-switch scanning: the focus moves by itself, Space acts
  std::uint32_t seed = 1;
  int width = 1280;
  int height = 720;
  std::filesystem::path screenshot_file;
  double screenshot_at = 0;
  std::optional<double> quit_after;  ///< window: real seconds until it closes itself
  std::filesystem::path audio_out;   ///< headless: the run's sound, rendered to this WAV file
  AdNetworkOptions ads;              ///< how the simulated ad network behaves
  bool startup_report = false;       ///< window: print where start-up time went
  /// Window: its class on X11 and app id on Wayland, which tie it to its
  /// desktop entry; empty: SDL's default, the program's file name.
  std::string window_class;
  /// The language to show (--lang, ?lang); empty: the player's setting, else
  /// the system's.
  std::string language{};
  /// The system's languages, first first (the locale variables, the
  /// browser's navigator.languages).
  std::vector<std::string> system_languages{};
};

}  // namespace platform
