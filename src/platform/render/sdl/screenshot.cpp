#include "platform/render/sdl/screenshot.hpp"

#include "platform/core/log.hpp"
#include "platform/core/scene_tree.hpp"
#include "platform/render/sdl/frame_image.hpp"
#include "platform/render/sdl/software_canvas.hpp"
#include "platform/time/game_time.hpp"

namespace platform {

bool save_screenshot(SceneTree& tree, const std::filesystem::path& file, int width, int height) {
  SoftwareCanvas canvas(tree, width, height);
  if (!canvas.ok()) return false;
  std::string error;
  if (!save_png(canvas.draw(), file, error)) {
    tree.services().log.error("Screenshot: " + file.string() + " not written: " + error);
    return false;
  }
  tree.services().log.info("Screenshot: wrote " + file.string() + " at game time " +
                           std::to_string(tree.services().time.time) + " s");
  return true;
}

}  // namespace platform
