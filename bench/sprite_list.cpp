// Writes the pictures of a real level frame (level 1 at 10 s of the built-in
// player) as a plain list, one per line, for bare_window to draw:
//   image x y width height angle flip_h flip_v r g b a
// where x, y is the top left corner in view pixels and r g b a lie in 0..255.
#include <cmath>
#include <cstdio>

#include "level_run.hpp"
#include "platform/render/draw_list.hpp"

namespace {

constexpr double kFrameSeconds = 10;
constexpr float kChannelMax = 255.0f;

int channel(float unit) {
  return static_cast<int>(std::lround(unit * kChannelMax));
}

}  // namespace

int main(int argc, char** argv) {
  int width = 1280;
  int height = 720;
  if (argc == 2 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: %s [WxH]\n", argv[0]);
    return 2;
  }
  bench::LevelRun run(bench::kLevel1Scene, width, height);
  run.run_for(kFrameSeconds);
  for (const platform::DrawItem& item : platform::build_draw_list(run.engine())) {
    if (item.kind != platform::DrawItem::Kind::Image) continue;
    const float left = item.anchor.x - item.pivot.x * item.width;
    const float top = item.anchor.y - item.pivot.y * item.height;
    std::printf("%s %.2f %.2f %.2f %.2f %.2f %d %d %d %d %d %d\n", std::string(item.image).c_str(),
                left, top, item.width, item.height, item.angle, item.flip_h ? 1 : 0,
                item.flip_v ? 1 : 0, channel(item.color.r), channel(item.color.g),
                channel(item.color.b), channel(item.color.a));
  }
  return 0;
}
