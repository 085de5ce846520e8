#pragma once

#include <memory>
#include <string>

#include "platform/render/sdl/frame_image.hpp"

namespace platform {

class SceneTree;

/// Draws the engine's frames into memory with SDL's software renderer: no
/// window and no display needed. Keeps its textures from frame to frame like a
/// window does. Screenshots and tests use it.
class SoftwareCanvas {
 public:
  /// A canvas of the camera's screen size.
  explicit SoftwareCanvas(SceneTree& tree);
  /// A canvas of `width` x `height` pixels; the camera's screen becomes that
  /// size, so that the canvas shows what a window of that size would.
  SoftwareCanvas(SceneTree& tree, int width, int height);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  /// True when SDL could make the canvas; otherwise draw() gives an empty
  /// image and error() says why.
  [[nodiscard]] bool ok() const;
  [[nodiscard]] const std::string& error() const { return error_; }
  /// Draws the current frame and returns it.
  FrameImage draw();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::string error_;
};

}  // namespace platform
