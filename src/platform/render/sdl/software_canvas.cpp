/*
 * Renders frames into a memory surface and copies the pixels out. The constructor builds the
 * surface, the SDL renderer and the Renderer in turn, each needing the one before, so ok() tests
 * only the last and draw() relies on that.
 */
#include "platform/render/sdl/software_canvas.hpp"

#include "platform/core/scene_tree.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/sdl/renderer.hpp"
#include "platform/render/sdl/sdl_color.hpp"
#include "platform/render/sdl/surface_pixels.hpp"

namespace platform {
namespace {

constexpr int kBitsPerPixel = 32;

}  // namespace

struct SoftwareCanvas::Parts {
  // Declared first so that it is destroyed last: the SDL renderer draws into this surface.
  sdl::Surface surface;
  sdl::Renderer sdl_renderer;
  std::unique_ptr<Renderer> renderer;  ///< goes before the SDL renderer it draws with
  ~Parts() { renderer.reset(); }
};

SoftwareCanvas::SoftwareCanvas(SceneTree& tree)
    : SoftwareCanvas(tree, tree.services().camera.screen_width(),
                     tree.services().camera.screen_height()) {}

SoftwareCanvas::SoftwareCanvas(SceneTree& tree, int width, int height)
    : parts_(std::make_unique<Parts>()) {
  tree.services().camera.set_screen_size(width, height);
  parts_->surface.reset(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, kBitsPerPixel, SDL_PIXELFORMAT_RGBA32));
  if (parts_->surface)
    parts_->sdl_renderer.reset(SDL_CreateSoftwareRenderer(parts_->surface.get()));
  // Without a surface the renderer stays null too, so this one test catches both failures while
  // SDL_GetError() still holds the reason.
  if (!parts_->sdl_renderer) {
    error_ = std::string("no software canvas of ") + std::to_string(width) + "x" +
             std::to_string(height) + ": " + SDL_GetError();
    return;
  }
  parts_->renderer = std::make_unique<Renderer>(tree, parts_->sdl_renderer.get());
}

SoftwareCanvas::~SoftwareCanvas() = default;

bool SoftwareCanvas::ok() const {
  return parts_->renderer != nullptr;
}

FrameImage SoftwareCanvas::draw() {
  if (!ok()) return {};
  SDL_Renderer* target = parts_->sdl_renderer.get();
  const SDL_Color clear = sdl_color(kClearColor);
  SDL_SetRenderDrawColor(target, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(target);
  parts_->renderer->draw();
  // SDL may queue drawing commands; presenting runs them, so the surface holds the finished frame
  // before its pixels are copied.
  SDL_RenderPresent(parts_->sdl_renderer.get());
  return pixels_of_rgba_surface(parts_->surface.get());
}

}  // namespace platform
