// One real level frame drawn on SDL's software renderer: by the engine's
// renderer, and, in the same run and taken in turn with it, the same sprite
// list drawn by plain SDL2 calls with textures made at the exact drawn size
// (what a bare SDL program drawing those pictures would do). The counters
// give each one's median and their ratio.
//
//   build/pool_bench --benchmark_filter=BM_LevelFrame

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "level_run.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/sdl/font_lookup.hpp"
#include "platform/render/sdl/renderer.hpp"
#include "platform/render/sdl/sdl_handles.hpp"
#include "platform/render/sdl/svg_picture.hpp"

namespace {

/// The moment of level 1 the frame is taken at: tools out, leaves afloat.
constexpr double kFrameSeconds = 10;
constexpr int kBitsPerPixel = 32;
constexpr float kChannelMax = 255.0f;
constexpr SDL_Color kBackdrop{0x8f, 0xd3, 0xf4, SDL_ALPHA_OPAQUE};

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128. The input must lie in 0..1: the
// cast wraps, and 2.0 would give 510 and end as 254.
Uint8 channel(float unit) {
  return static_cast<Uint8>(std::lround(unit * kChannelMax));
}

/// The frame's sprite list as a bare SDL program would draw it: every
/// texture made once, at the size it is drawn.
class BareFrame {
 public:
  // Makes all textures up front, so draw() is left with nothing but SDL drawing calls. The list is
  // not kept: what drawing needs is copied into sprites_, in list order, which is also the
  // painting order.
  BareFrame(SDL_Renderer* renderer, const std::vector<platform::DrawItem>& items)
      : renderer_(renderer) {
    TTF_Init();
    // Without a font the text items are left out, and the sprite count reported at the end is
    // lower than the list's.
    const auto font_file = platform::find_font(platform::font_candidates(true));
    for (const platform::DrawItem& item : items) {
      if (item.kind == platform::DrawItem::Kind::Image) add_picture(item);
      if (item.kind == platform::DrawItem::Kind::Text && font_file) add_text(item, *font_file);
    }
  }
  ~BareFrame() {
    // Members are destroyed after the destructor's body, so without this the textures would still
    // exist when SDL_ttf shuts down.
    sprites_.clear();
    TTF_Quit();
  }
  BareFrame(const BareFrame&) = delete;
  BareFrame& operator=(const BareFrame&) = delete;

  void draw() {
    SDL_SetRenderDrawColor(renderer_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    SDL_RenderFillRect(renderer_, nullptr);
    for (const Sprite& s : sprites_) {
      SDL_SetTextureColorMod(s.texture.get(), s.color.r, s.color.g, s.color.b);
      SDL_SetTextureAlphaMod(s.texture.get(), s.color.a);
      // Upright, unflipped sprites take the simpler copy; the rotating call is kept for those that
      // need it, as a plain SDL program would do.
      if (s.angle == 0 && s.flip == SDL_FLIP_NONE) {
        SDL_RenderCopy(renderer_, s.texture.get(), nullptr, &s.at);
      } else {
        SDL_RenderCopyEx(renderer_, s.texture.get(), nullptr, &s.at, s.angle, &s.centre, s.flip);
      }
    }
    SDL_RenderPresent(renderer_);
  }

  [[nodiscard]] std::size_t size() const { return sprites_.size(); }

 private:
  struct Sprite {
    platform::sdl::Texture texture;
    SDL_Rect at{};
    // Rotation centre relative to the top left corner of `at`, as SDL_RenderCopyEx expects, not a
    // position on the screen.
    SDL_Point centre{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};
  };

  void add_picture(const platform::DrawItem& item) {
    // Each file is read once however many items show it, since try_emplace reports a fresh entry
    // for the first one alone. The rasterising below is still done per item, because two items may
    // draw the same picture at different sizes.
    auto [file, fresh] = files_.try_emplace(std::string(item.image));
    if (fresh) {
      file->second =
          platform::read_picture_file(std::filesystem::path(POOL_CONTENT_DIR) / file->first);
    }
    const platform::PixelSize size = platform::exact_size(item.width, item.height);
    platform::sdl::Surface surface = platform::rasterise_svg_exactly(file->second, size);
    add(item, std::move(surface));
  }

  void add_text(const platform::DrawItem& item, const std::filesystem::path& font_file) {
    // The font is needed just while the text is rendered; the resulting surface holds its own
    // pixels, so the font can close on return.
    const platform::sdl::Font font(
        TTF_OpenFont(font_file.c_str(), static_cast<int>(std::lround(item.font_pixels))));
    if (!font) return;
    // Colour modulation multiplies the texture's channels, so white glyphs take on exactly the
    // item's colour in draw(). Any other colour here would tint it.
    const SDL_Color white{0xff, 0xff, 0xff, SDL_ALPHA_OPAQUE};
    // A wrap width of 0 breaks lines at newlines only.
    platform::sdl::Surface surface(
        TTF_RenderUTF8_Blended_Wrapped(font.get(), std::string(item.text).c_str(), white, 0));
    if (!surface) return;
    platform::DrawItem sized = item;
    sized.width = static_cast<float>(surface->w);
    sized.height = static_cast<float>(surface->h);
    add(sized, std::move(surface));
  }

  void add(const platform::DrawItem& item, platform::sdl::Surface surface) {
    // A picture that could not be rasterised is skipped, and the sprite count falls with it.
    if (!surface) return;
    Sprite s;
    s.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    SDL_SetTextureScaleMode(s.texture.get(), SDL_ScaleModeLinear);
    // The pivot is a fraction of the picture and the anchor is where that point lands on the
    // screen. A 100x40 surface with pivot (0.5, 0.5) and anchor (640, 360) gets centre (50, 20)
    // and its corner at (590, 340). Using the same centre for rotation keeps the anchor fixed at
    // any angle.
    const int centre_x = static_cast<int>(item.pivot.x * static_cast<float>(surface->w));
    const int centre_y = static_cast<int>(item.pivot.y * static_cast<float>(surface->h));
    s.at = {static_cast<int>(item.anchor.x) - centre_x, static_cast<int>(item.anchor.y) - centre_y,
            surface->w, surface->h};
    s.centre = {centre_x, centre_y};
    s.angle = item.angle;
    s.flip = static_cast<SDL_RendererFlip>((item.flip_h ? SDL_FLIP_HORIZONTAL : 0) |
                                           (item.flip_v ? SDL_FLIP_VERTICAL : 0));
    s.color = {channel(item.color.r), channel(item.color.g), channel(item.color.b),
               channel(item.color.a)};
    sprites_.push_back(std::move(s));
  }

  // Borrowed: the renderer must outlive this object, whose textures belong to it.
  SDL_Renderer* renderer_;
  // SVG source text by image path, relative to the content folder.
  std::map<std::string, std::string> files_;
  std::vector<Sprite> sprites_;
};

double milliseconds_of(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void BM_LevelFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  bench::LevelRun run(bench::kLevel1Scene, width, height);
  // Plays the level up to the chosen moment. The engine is not stepped again, so both sides keep
  // drawing the same instant.
  run.run_for(kFrameSeconds);

  // The drawing target in memory, so no window is needed. The order of declarations matters:
  // locals are destroyed in reverse, so the textures go before their renderer and the renderer
  // before its canvas.
  const platform::sdl::Surface canvas(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, kBitsPerPixel, SDL_PIXELFORMAT_RGBA32));
  const platform::sdl::Renderer sdl_renderer(SDL_CreateSoftwareRenderer(canvas.get()));
  platform::Renderer engine_renderer(run.engine(), sdl_renderer.get());
  BareFrame bare(sdl_renderer.get(), platform::build_draw_list(run.engine()));
  // The present call is included because BareFrame::draw() also ends with one; both timings then
  // cover the same work.
  const auto draw_engine = [&] {
    engine_renderer.draw();
    SDL_RenderPresent(sdl_renderer.get());
  };
  draw_engine();  // the pictures are made on the first draw
  bare.draw();

  std::vector<double> engine_ms;
  std::vector<double> bare_ms;
  bool engine_first = true;
  // The library's own time for an iteration covers both draws together, so the separate costs are
  // found in the counters.
  for (auto _ : state) {
    // Taken in turn, in alternating order, so that both see the same load.
    if (engine_first) engine_ms.push_back(milliseconds_of(draw_engine));
    bare_ms.push_back(milliseconds_of([&] { bare.draw(); }));
    if (!engine_first) engine_ms.push_back(milliseconds_of(draw_engine));
    engine_first = !engine_first;
  }
  // Sorting the timings in place is harmless here, as their order no longer matters. With an even
  // number the upper middle one is taken: the third of four.
  const double engine = bench::median(engine_ms);
  const double bare_median = bench::median(bare_ms);
  state.counters["engine_ms"] = engine;
  state.counters["bare_ms"] = bare_median;
  // Above 1 the engine is slower: 6 ms against 4 ms gives 1.5. A bare median of 0 reports 0
  // instead of dividing by it.
  state.counters["engine/bare"] = bare_median > 0 ? engine / bare_median : 0;
  state.counters["sprites"] = static_cast<double>(bare.size());
}
BENCHMARK(BM_LevelFrame)
    ->ArgNames({"w", "h"})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
