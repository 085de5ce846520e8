#pragma once

#include <memory>

struct SDL_Renderer;

namespace platform {

class SceneTree;
class ImageCache;
class TextCache;

/// Draws the engine's scene with an SDL renderer into its current viewport,
/// which must be the camera's screen size: every active sprite, text mesh and
/// particle in sorting order (see build_draw_list). Pictures and rendered text
/// are cached as textures of that SDL renderer, so keep one Renderer for as
/// long as the SDL renderer lives.
class Renderer {
 public:
  Renderer(SceneTree& tree, SDL_Renderer* renderer);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Fills the viewport with the backdrop colour and draws the current frame.
  void draw();
  /// Items drawn by the last draw().
  [[nodiscard]] std::size_t drawn() const { return drawn_; }

 private:
  SceneTree& tree_;
  SDL_Renderer* renderer_;
  std::unique_ptr<ImageCache> images_;
  std::unique_ptr<TextCache> texts_;
  std::size_t drawn_ = 0;
};

}  // namespace platform
