// The desktop session's sound: SDL_mixer on the dummy device, fed by the sound bank.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/audio_backend.hpp"
#include "platform/core/engine.hpp"
#include "platform/frontend/sdl/desktop_runner.hpp"
#include "platform/frontend/session.hpp"
#include "support/engine_harness.hpp"
#include "support/scoped_environment.hpp"
#include "support/scratch_folder.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(DesktopSessionAudio, OpensTheMixerAndPlaysTheGamesSounds) {
  const test::ScopedEnvironment device("SDL_AUDIODRIVER", "dummy");
  const ::test::ScratchFolder scratch;
  // The game's own sounds with a scene of nothing, so the test hears only the session.
  const fs::path content = scratch.path() / "content";
  fs::create_directories(content / "scenes");
  fs::copy(test::content_dir() / "sounds", content / "sounds", fs::copy_options::recursive);
  std::ofstream(content / "scenes" / "00_quiet.json") << R"({"objects": [{"name": "Quiet"}]})";

  RunOptions options;
  options.content_dir = content;
  options.prefs_file = scratch.path() / "prefs.sqlite3";
  Session session(options, GameHooks{}, desktop_backends(options, GameHooks{}));
  AudioBackend& audio = session.engine().audio();
  ASSERT_TRUE(audio.audible()) << "the desktop session runs silent on the dummy device";
  for (const char* sound : {"task", "click", "bgS"}) {
    const AudioBackend::Voice voice = audio.play(sound, false);
    EXPECT_GE(voice, 0) << sound;
    audio.stop(voice);
  }
}

}  // namespace
}  // namespace platform
