// Scene files and prefabs on arbitrary bytes. The input is a scene file,
// optionally followed by a line "%%" and a prefab file that the scene can
// instance as "fuzzed"; the game's own prefabs are there too. A malformed
// file must end in a ContentError, never in a crash or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz/fuzz_input.hpp"
#include "game/game.hpp"
#include "platform/content/content_error.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/engine_config.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefabMark = "\n%%\n";

/// A content folder: scenes/ for the fuzzed scene, prefabs/ with links to the
/// shipped prefabs beside the fuzzed one.
const fs::path& content() {
  static const test::ScratchFolder folder;
  static const fs::path dir = [] {
    fs::create_directories(folder.path() / "scenes");
    fs::create_directories(folder.path() / "prefabs");
    for (const auto& prefab : fs::directory_iterator(fs::path(POOL_CONTENT_DIR) / "prefabs")) {
      fs::create_symlink(prefab.path(), folder.path() / "prefabs" / prefab.path().filename());
    }
    return folder.path();
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::as_text(data, size);
  const std::size_t mark = input.find(kPrefabMark);
  const fs::path prefab = content() / "prefabs" / "fuzzed.json";
  fuzz::write_bytes(content() / "scenes" / "00_fuzzed.json", input.substr(0, mark));
  if (mark == std::string_view::npos) {
    fs::remove(prefab);
  } else {
    fuzz::write_bytes(prefab, input.substr(mark + kPrefabMark.size()));
  }

  platform::Engine engine(platform::EngineConfig{.content_dir = content()},
                          platform::EngineServices{});
  game::install(engine);
  try {
    engine.load_scene_now(0);
  } catch (const platform::ContentError&) {
    // The expected end of a malformed file.
  }
  return 0;
}
