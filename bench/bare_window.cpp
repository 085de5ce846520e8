// The least an SDL2 program does to show a window: opens one as the game
// does (same size, flags and renderer), presents a frame and says how long
// that took from the start of the process. Given a sprite list (written by
// pool-sprite-list), it draws those pictures instead, each made once at the
// size it is drawn, for a number of frames: the bare program the game's
// memory is measured against. bench/startup.py runs it beside the game.
//
//   pool-bare-window [WxH] [SPRITE_LIST CONTENT_DIR FRAMES]
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Set while the program's static objects are made, before main() runs.
const auto kProcessStart = std::chrono::steady_clock::now();

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr Uint8 kSky[] = {0x8f, 0xd3, 0xf4};
constexpr Uint32 kFrameMilliseconds = 16;

struct Sprite {
  SDL_Texture* texture = nullptr;
  SDL_Rect at{};
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  Uint8 r = 0, g = 0, b = 0, a = 0;
};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<Sprite> load_sprites(SDL_Renderer* renderer, const char* list, const char* content) {
  std::vector<Sprite> sprites;
  std::ifstream in(list);
  std::string image;
  float x = 0, y = 0, w = 0, h = 0, angle = 0;
  int flip_h = 0, flip_v = 0, r = 0, g = 0, b = 0, a = 0;
  while (in >> image >> x >> y >> w >> h >> angle >> flip_h >> flip_v >> r >> g >> b >> a) {
    const std::string svg = read_file(std::string(content) + "/" + image);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, static_cast<int>(w), static_cast<int>(h));
    SDL_RWclose(rw);
    if (surface == nullptr) continue;
    Sprite s;
    s.texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    s.at = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
    s.angle = angle;
    s.flip = static_cast<SDL_RendererFlip>((flip_h != 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                           (flip_v != 0 ? SDL_FLIP_VERTICAL : 0));
    s.r = static_cast<Uint8>(r);
    s.g = static_cast<Uint8>(g);
    s.b = static_cast<Uint8>(b);
    s.a = static_cast<Uint8>(a);
    sprites.push_back(s);
  }
  return sprites;
}

void draw(SDL_Renderer* renderer, const std::vector<Sprite>& sprites) {
  SDL_SetRenderDrawColor(renderer, kSky[0], kSky[1], kSky[2], SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  for (const Sprite& s : sprites) {
    SDL_SetTextureColorMod(s.texture, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(s.texture, s.a);
    SDL_RenderCopyEx(renderer, s.texture, nullptr, &s.at, s.angle, nullptr, s.flip);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
  int width = kWidth;
  int height = kHeight;
  if ((argc != 1 && argc != 2 && argc != 5) ||
      (argc >= 2 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2)) {
    std::fprintf(stderr, "usage: %s [WxH] [SPRITE_LIST CONTENT_DIR FRAMES]\n", argv[0]);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) return 1;
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) return 1;
  const std::vector<Sprite> sprites =
      argc == 5 ? load_sprites(renderer, argv[2], argv[3]) : std::vector<Sprite>{};
  draw(renderer, sprites);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart)
          .count();
  std::printf("startup: %.1f ms from process start to the first presented frame\n", ms);
  std::fflush(stdout);
  const int frames = argc == 5 ? std::atoi(argv[4]) : 1;
  for (int i = 1; i < frames; ++i) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    draw(renderer, sprites);
    SDL_Delay(kFrameMilliseconds);
  }
  for (const Sprite& s : sprites) SDL_DestroyTexture(s.texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
