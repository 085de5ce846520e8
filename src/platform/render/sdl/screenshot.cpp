/*
 * Draws one frame on a canvas that lives only for this call and saves it, handing back the first
 * error met.
 */
#include "platform/render/sdl/screenshot.hpp"

#include "platform/base/log.hpp"
#include "platform/core/scene_tree.hpp"
#include "platform/render/sdl/frame_image.hpp"
#include "platform/render/sdl/software_canvas.hpp"
#include "platform/time/game_time.hpp"

namespace platform {

std::optional<std::string> save_screenshot(SceneTree& tree, const std::filesystem::path& file,
                                           int width, int height) {
  // The camera keeps this screen size after the call returns.
  SoftwareCanvas canvas(tree, width, height);
  if (!canvas.ok()) return canvas.error();
  // Returning here on failure means the log line appears only for a written file.
  if (auto error = save_png(canvas.draw(), file)) return error;
  tree.services().log.info("Screenshot: wrote " + file.string() + " at game time " +
                           std::to_string(tree.services().time.time) + " s");
  return std::nullopt;
}

}  // namespace platform
