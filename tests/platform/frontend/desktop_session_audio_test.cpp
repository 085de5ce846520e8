// The desktop session's sound: SDL's audio device (the dummy one), fed by the sound bank.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/audio/audio_backend.hpp"
#include "platform/engine/engine.hpp"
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
  // The session makes its clips on workers; once one is made its sound plays
  // on the mixer (before that it waits for its clip, with a voice of the bank).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (const char* sound : {"task", "click", "bgS"}) {
    AudioBackend::Voice voice = audio.play(sound, false);
    while (voice < 0 && std::chrono::steady_clock::now() < deadline) {
      audio.stop(voice);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      session.step(0, 0);
      voice = audio.play(sound, false);
    }
    EXPECT_GE(voice, 0) << sound;
    audio.stop(voice);
  }
}

}  // namespace
}  // namespace platform
