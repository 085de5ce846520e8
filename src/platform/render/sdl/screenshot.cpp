#include "platform/render/sdl/screenshot.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/render/sdl/frame_image.hpp"
#include "platform/render/sdl/software_canvas.hpp"

namespace platform {

std::optional<std::string> save_screenshot(Engine& engine, const std::filesystem::path& file) {
  SoftwareCanvas canvas(engine);
  if (!canvas.ok()) return canvas.error();
  if (auto error = save_png(canvas.draw(), file)) return error;
  engine.log().info("Screenshot: wrote " + file.string() + " at game time " +
                    std::to_string(engine.time().time) + " s");
  return std::nullopt;
}

}  // namespace platform
