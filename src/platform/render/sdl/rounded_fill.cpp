/*
 * Draws a bar as a fan of triangles round its middle, so one SDL_RenderGeometry call fills it
 * without a texture. The outline is worked out in the bar's own coordinates, from its top left.
 * Each point is then taken relative to the pivot, turned and shifted to the anchor.
 */
#include "platform/render/sdl/rounded_fill.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {
namespace {

/// Corner segments per quarter circle: smooth at the sizes a bar is shown.
constexpr int kArcSteps = 8;
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
constexpr float kChannelMax = 255.0f;

/// The outline of a w x h rectangle with corners of radius r, clockwise on screen.
std::vector<SDL_FPoint> rounded_outline(float w, float h, float r) {
  struct Corner {
    float cx, cy, start_degrees;
  };
  // Angles grow clockwise as y points down: the first arc runs from (w - r, 0) at 270 degrees to
  // (w, r) at 360. Straight edges come from joining one arc's end to the next one's start.
  const Corner corners[] = {{w - r, r, 270}, {w - r, h - r, 0}, {r, h - r, 90}, {r, r, 180}};
  std::vector<SDL_FPoint> outline;
  for (const Corner& c : corners) {
    for (int i = 0; i <= kArcSteps; ++i) {
      const float a =
          (c.start_degrees + 90.0f * static_cast<float>(i) / kArcSteps) * kDegreesToRadians;
      outline.push_back({c.cx + r * std::cos(a), c.cy + r * std::sin(a)});
    }
  }
  return outline;
}

}  // namespace

void fill_rounded_bar(SDL_Renderer* renderer, const DrawItem& item) {
  const float w = item.width * item.shown;
  const float h = item.height;
  // Half the shorter side: a 100 x 20 bar gets radius 10, and both right corners share the centre
  // (90, 10).
  const float radius = std::min(w, h) / 2;
  const float turn = item.angle * kDegreesToRadians;
  const float cos_t = std::cos(turn);
  const float sin_t = std::sin(turn);
  const SDL_Color color{static_cast<Uint8>(item.color.r * kChannelMax),
                        static_cast<Uint8>(item.color.g * kChannelMax),
                        static_cast<Uint8>(item.color.b * kChannelMax),
                        static_cast<Uint8>(item.color.a * kChannelMax)};
  // Measured on the full width, not the shown one, so a bar filling up keeps its left end in
  // place.
  const float pivot_x = item.pivot.x * item.width;
  const float pivot_y = item.pivot.y * item.height;
  const auto vertex = [&](SDL_FPoint local) {
    const float x = local.x - pivot_x;
    const float y = local.y - pivot_y;
    return SDL_Vertex{
        {item.anchor.x + x * cos_t - y * sin_t, item.anchor.y + x * sin_t + y * cos_t},
        color,
        {0, 0}};
  };
  const std::vector<SDL_FPoint> outline = rounded_outline(w, h, radius);
  std::vector<SDL_Vertex> triangles;
  triangles.reserve(outline.size() * 3);
  const SDL_Vertex centre = vertex({w / 2, h / 2});
  for (std::size_t i = 0; i < outline.size(); ++i) {
    triangles.push_back(centre);
    triangles.push_back(vertex(outline[i]));
    // The modulo joins the last point back to the first.
    triangles.push_back(vertex(outline[(i + 1) % outline.size()]));
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, nullptr, triangles.data(), static_cast<int>(triangles.size()),
                     nullptr, 0);
}

}  // namespace platform
