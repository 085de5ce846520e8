// svg_to_png: rasterises an SVG picture to a square PNG of the given size,
// with the same SVG reader the game draws its sprites with (SDL2_image), so
// that the packaged icon needs no other tool. Used by the build:
//   svg_to_png IN.svg OUT.png SIZE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kArgumentCount = 4;
constexpr int kLargestSize = 4096;

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != kArgumentCount) {
    std::fprintf(stderr, "usage: svg_to_png IN.svg OUT.png SIZE\n");
    return 2;
  }
  const int size = std::atoi(argv[3]);
  if (size <= 0 || size > kLargestSize) {
    std::fprintf(stderr, "svg_to_png: SIZE must be 1 to %d pixels\n", kLargestSize);
    return 2;
  }
  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  if (in == nullptr) {
    std::fprintf(stderr, "svg_to_png: cannot read %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  const std::unique_ptr<SDL_Surface, SurfaceFree> picture(IMG_LoadSizedSVG_RW(in, size, size));
  SDL_RWclose(in);
  if (!picture || picture->w != size || picture->h != size) {
    std::fprintf(stderr, "svg_to_png: %s is not a square SVG picture\n", argv[1]);
    return 1;
  }
  if (IMG_SavePNG(picture.get(), argv[2]) != 0) {
    std::fprintf(stderr, "svg_to_png: cannot write %s: %s\n", argv[2], IMG_GetError());
    return 1;
  }
  return 0;
}
