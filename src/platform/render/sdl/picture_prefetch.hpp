#pragma once

// Platform-internal: uses SDL types.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/sdl/svg_picture.hpp"
#include "platform/tasks/once_task.hpp"

namespace platform {

class PictureCache;
class SceneTree;
class TaskRunner;

/// The pictures of a scene's first frame, rasterised on worker threads while
/// the window opens, so that the first frame does not wait for them one by
/// one. A large picture (a backdrop) is made in bands, on several workers at
/// once. With a picture cache, a picture kept there by an earlier start is
/// read instead, and one made here is kept for the next. The renderer's image
/// cache takes each one instead of making it.
class PicturePrefetch {
 public:
  /// Starts rasterising (or reading from `cache`, which may be null) every SVG
  /// picture the tree's current frame shows, at the size it is shown (the
  /// camera's screen size), on `tasks`. The cache is left holding these only.
  PicturePrefetch(SceneTree& tree, TaskRunner& tasks,
                  const std::shared_ptr<const PictureCache>& cache = nullptr);
  /// Gives up the pictures nobody took and no worker has begun.
  ~PicturePrefetch();
  PicturePrefetch(const PicturePrefetch&) = delete;
  PicturePrefetch& operator=(const PicturePrefetch&) = delete;

  /// The raster of `image` at `size` when it was started here, waited for or
  /// made now; none otherwise. Each raster is handed out once.
  [[nodiscard]] std::optional<RasterPixels> take(std::string_view image, PixelSize size);

 private:
  using Work = OnceTask<RasterPixels>;
  static std::shared_ptr<Work> start(TaskRunner& tasks,
                                     const std::shared_ptr<const std::string>& svg, PixelSize size,
                                     const std::shared_ptr<const PictureCache>& cache,
                                     const std::string& entry);

  std::map<std::pair<std::string, PixelSize>, std::shared_ptr<Work>> work_;
};

}  // namespace platform
