#include "platform/render/sdl/software_canvas.hpp"

#include "platform/core/engine.hpp"
#include "platform/render/sdl/renderer.hpp"
#include "platform/render/sdl/surface_pixels.hpp"

namespace platform {
namespace {

constexpr int kBitsPerPixel = 32;

}  // namespace

struct SoftwareCanvas::Parts {
  sdl::Surface surface;
  sdl::Renderer sdl_renderer;
  std::unique_ptr<Renderer> renderer;  ///< goes before the SDL renderer it draws with
  ~Parts() { renderer.reset(); }
};

SoftwareCanvas::SoftwareCanvas(Engine& engine) : parts_(std::make_unique<Parts>()) {
  const Camera& camera = engine.camera();
  parts_->surface.reset(SDL_CreateRGBSurfaceWithFormat(
      0, camera.screen_width(), camera.screen_height(), kBitsPerPixel, SDL_PIXELFORMAT_RGBA32));
  if (parts_->surface)
    parts_->sdl_renderer.reset(SDL_CreateSoftwareRenderer(parts_->surface.get()));
  if (!parts_->sdl_renderer) {
    error_ = std::string("no software canvas of ") + std::to_string(camera.screen_width()) + "x" +
             std::to_string(camera.screen_height()) + ": " + SDL_GetError();
    return;
  }
  parts_->renderer = std::make_unique<Renderer>(engine, parts_->sdl_renderer.get());
}

SoftwareCanvas::~SoftwareCanvas() = default;

bool SoftwareCanvas::ok() const {
  return parts_->renderer != nullptr;
}

FrameImage SoftwareCanvas::draw() {
  if (!ok()) return {};
  parts_->renderer->draw();
  SDL_RenderPresent(parts_->sdl_renderer.get());
  return pixels_of_rgba_surface(parts_->surface.get());
}

}  // namespace platform
