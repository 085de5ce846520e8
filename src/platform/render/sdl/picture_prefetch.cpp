#include "platform/render/sdl/picture_prefetch.hpp"

#include <filesystem>

#include "platform/core/scene_tree.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/tasks/task_runner.hpp"

namespace platform {

PicturePrefetch::PicturePrefetch(SceneTree& tree, TaskRunner& tasks) {
  std::map<std::string, std::shared_ptr<const std::string>, std::less<>> files;
  for (const DrawItem& item : build_draw_list(tree)) {
    if (item.kind != DrawItem::Kind::Image || item.size_animated) continue;
    if (std::filesystem::path(item.image).extension() != ".svg") continue;
    auto [file, fresh] = files.try_emplace(std::string(item.image));
    if (fresh) {
      file->second =
          std::make_shared<const std::string>(read_picture_file(tree.content_dir() / file->first));
    }
    if (file->second->empty()) continue;  // the image cache reports it when it draws
    const PixelSize size = exact_size(item.width, item.height);
    auto [slot, added] = work_.try_emplace({file->first, size});
    if (!added) continue;
    slot->second =
        std::make_shared<Work>([svg = file->second, size] { return exact_svg_pixels(*svg, size); });
    tasks.post([work = slot->second] { work->run(); });
  }
}

PicturePrefetch::~PicturePrefetch() {
  for (auto& [key, work] : work_) work->abandon();
}

std::optional<RasterPixels> PicturePrefetch::take(std::string_view image, PixelSize size) {
  const auto found = work_.find({std::string(image), size});
  if (found == work_.end()) return std::nullopt;
  RasterPixels pixels = std::move(found->second->get());
  work_.erase(found);
  return pixels;
}

}  // namespace platform
