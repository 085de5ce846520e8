#pragma once

#include <memory>
#include <vector>

#include "platform/render/draw_list.hpp"
#include "platform/render/settled_sizes.hpp"

struct SDL_Renderer;

namespace platform {

class SceneTree;
class ImageCache;
class PicturePrefetch;
class TextCache;

/// Draws the engine's scene with an SDL renderer into its current viewport,
/// which must be the camera's screen size: every active sprite, text mesh and
/// particle in sorting order (see build_draw_list). Pictures and rendered text
/// are cached as textures of that SDL renderer, so keep one Renderer for as
/// long as the SDL renderer lives. Pictures are made at the size they are
/// drawn and copied without scaling, rotation or blending wherever the item
/// allows it.
class Renderer {
 public:
  Renderer(SceneTree& tree, SDL_Renderer* renderer);
  /// `prefetch`: the first frame's pictures, made ahead (may be null).
  Renderer(SceneTree& tree, SDL_Renderer* renderer, std::unique_ptr<PicturePrefetch> prefetch);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Fills the viewport with the backdrop colour and draws the current frame.
  void draw();
  /// Items drawn by the last draw().
  [[nodiscard]] std::size_t drawn() const { return drawn_; }

 private:
  void fill_backdrop();

  SceneTree& tree_;
  SDL_Renderer* renderer_;
  std::unique_ptr<ImageCache> images_;
  std::unique_ptr<TextCache> texts_;
  SettledSizes sizes_;
  std::vector<DrawItem> items_;  ///< this frame's list, kept so that its memory is reused
  std::size_t drawn_ = 0;
};

}  // namespace platform
