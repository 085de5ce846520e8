#include "platform/render/sdl/screenshot.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/render/sdl/frame_image.hpp"
#include "platform/render/sdl/software_canvas.hpp"

namespace platform {

bool save_screenshot(Engine& engine, const std::filesystem::path& file) {
  SoftwareCanvas canvas(engine);
  if (!canvas.ok()) return false;
  std::string error;
  if (!save_png(canvas.draw(), file, error)) {
    engine.log().error("Screenshot: " + file.string() + " not written: " + error);
    return false;
  }
  engine.log().info("Screenshot: wrote " + file.string() + " at game time " +
                    std::to_string(engine.time().time) + " s");
  return true;
}

}  // namespace platform
